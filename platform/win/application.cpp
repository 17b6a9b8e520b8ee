#include "platform/win/application.h"

#include "platform/vb/error.h"
#include "platform/win/form.h"
#include "platform/win/msgbox.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace win {
namespace {

std::function<void(int)>& endHook()
{
    static std::function<void(int)> hook;
    return hook;
}

// The error that left the start-up, until the top-level handler takes it.
std::exception_ptr& startUpError()
{
    static std::exception_ptr error;
    return error;
}

void defaultEnd(int exitCode)
{
    auto* app = qobject_cast<Application*>(QCoreApplication::instance());
    const int level = QThread::currentThread()->loopLevel();
    if (app && level == 0 && exitCode == 0) {
        // Before the event loop runs: leave it as soon as it starts.
        QTimer::singleShot(0, app, [] { QCoreApplication::exit(0); });
        return;
    }
    if (app && level == 1) {
        app->MarkEnded();
        QCoreApplication::exit(exitCode);
        return;
    }
    if (!app && exitCode == 0)
        return;  // not our program (a test's application): nothing to end
    // Inside a nested loop or before any: nothing more of the program may run.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // The program ends when its last window is unloaded, not when the last one is hidden (a
    // message box closed at start-up would otherwise end it).
    setQuitOnLastWindowClosed(false);
    InstallQtTranslations();
}

bool InstallQtTranslations()
{
    static QTranslator* installed = nullptr;
    if (installed)
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (ended_)
        return false;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportUncaught();
        return false;
    }
}

void ReportUncaught()
{
    static bool reporting = false;
    if (reporting)
        return;  // a second failure while the first is being shown ends its action unseen
    reporting = true;
    const std::exception_ptr current = std::current_exception();
    const bool fromStartUp = startUpError() && startUpError() == current;
    startUpError() = nullptr;
    vb::Error error(51);
    try {
        throw;
    } catch (const vb::Error& e) {
        error = e;
    } catch (const std::bad_alloc&) {
        error = vb::Error(7);
    } catch (const std::exception& e) {
        error = vb::Error(51, QString::fromLocal8Bit(e.what()));
    } catch (...) {
    }
    try {
        MsgBox(vb::RunTimeErrorText(error), vbOKOnly | vbCritical);
    } catch (...) {
    }
    // Half-built shared state cannot be run on; without a window there is nothing to go on with.
    if (fromStartUp || !AnyFormLoaded())
        EndProgram(1);
    reporting = false;
}

bool RunGuarded(const std::function<void()>& code)
{
    try {
        code();
        return true;
    } catch (...) {
        ReportUncaught();
        return false;
    }
}

void RunAsStartUp(const std::function<void()>& code)
{
    try {
        code();
    } catch (...) {
        startUpError() = std::current_exception();
        throw;
    }
}

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void EndProgram(int exitCode)
{
    if (endHook())
        endHook()(exitCode);
    else
        defaultEnd(exitCode);
}

namespace testing {
void SetEndHook(std::function<void(int)> hook) { endHook() = std::move(hook); }
}  // namespace testing

}  // namespace win
