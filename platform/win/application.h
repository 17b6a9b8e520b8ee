#pragma once
// The top-level handler. A run-time error that no handler trapped reaches the event delivery of
// win::Application (or RunGuarded outside it) and shows "Ошибка выполнения 'N':" with its
// description. It ends the action it broke: the program runs on, unless the error came out of
// the start-up (RunAsStartUp) or no window is left to go on with. No exception is let through
// into Qt.
#include <QApplication>
#include <functional>
#include <utility>

namespace win {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Set once the program is ending: no more events reach its objects.
    void MarkEnded() { ended_ = true; }

private:
    bool ended_ = false;
};

// Qt's own Russian texts for the dialogs that Qt makes (the file dialogs' "Открыть", "Отмена"),
// from the translations that Debian's qt6-translations-l10n installs. The program's application
// object loads them; false when they are not installed (those buttons stay English).
bool InstallQtTranslations();

// Shows the error in flight (call inside a catch block); ends the program when the error left
// the start-up or no window is loaded.
void ReportUncaught();

// Runs code that no event delivery surrounds: start-up, callbacks of our own timers. False when
// it failed (the error was shown).
bool RunGuarded(const std::function<void()>& code);

// Runs the part of the start-up that builds the run's shared state: an error that leaves it
// ends the program once the top-level handler has shown it. The error goes on to the caller.
void RunAsStartUp(const std::function<void()>& code);

// Wraps a handler without arguments for a signal connection, so that its error is shown by the
// top-level handler instead of unwinding through Qt:
// connect(button, &QPushButton::clicked, form, win::Guard([=] {...})).
// A handler that takes the signal's arguments calls RunGuarded itself.
template <class F>
auto Guard(F handler)
{
    return [handler = std::move(handler)]() { RunGuarded(handler); };
}

// VB's DoEvents: lets every pending event run (clicks and timers included) and comes back. A
// handler that calls it must expect other handlers to run in the middle of it.
void DoEvents();

// Ends the program: exit code 0 when its last window was unloaded or it ends itself, 1 after a
// run-time error.
void EndProgram(int exitCode);

namespace testing {
// Replaces the ending of the program (tests watch it instead of dying); nullptr restores it.
void SetEndHook(std::function<void(int exitCode)> hook);
}  // namespace testing

}  // namespace win
