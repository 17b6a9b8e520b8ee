// The program as it runs, with one window plug-in started inside the main window through the
// side panel's "Запустить": it opens the world map as a double click in the chooser does, then
// starts the plug-in. NAME is the plug-in's display name (Sorva(Moon)), its library's name (Moon)
// or its file (Moon.dll). The program folder is the current directory when it holds main.ini,
// else the staged one of the build.
//   build/tools/host_plugin NAME [--date dd.MM.yyyy --time HH:mm:ss]
// With --date and --time a Moon window's pickers are set to them and its ">" is clicked.
#include "core/modul1.h"
#include "core/options.h"
#include "platform/com/object.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"
#include "platform/win/application.h"
#include "platform/win/form.h"
#include "shell/form1.h"
#include "shell/form10.h"
#include "shell/form6.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

// The display name of the plug-in that name stands for: a display name as it is, else the name of a
// library of Plugins, with or without its ".dll", by the library's own Load.
QString DisplayName(const QString& name)
{
    for (const OPTIONS::PluginRec& entry : OPTIONS::MasPlugin)
        if (entry.PlName == name)
            return name;
    QString stem = name;
    if (stem.endsWith(QStringLiteral(".dll"), Qt::CaseInsensitive))
        stem.chop(4);
    try {
        return com::CStr(com::Call(com::CreateObject(stem + QStringLiteral(".Data")), QStringLiteral("Load")));
    } catch (const vb::Error&) {
        return name;  // no library of that name: the list says what there is
    }
}

// The folder to run in: the current one when it is a program folder, else the build's staged one.
QString ProgramFolder()
{
    if (QFileInfo::exists(QDir::current().filePath(QStringLiteral("main.ini"))))
        return QDir::currentPath();
#ifdef ATLAS_STAGE_DIR
    return QStringLiteral(ATLAS_STAGE_DIR);
#else
    return QDir::currentPath();
#endif
}

// Picks the plug-in in the side panel's list and presses "Запустить".
void Start(const QString& name)
{
    Form10& panel = win::DefaultInstance<Form10>();
    for (int i = 0; i < panel.lstPlugins.ListCount(); ++i)
        if (panel.lstPlugins.List(i) == name) {
            panel.lstPlugins.SetListIndex(i);
            panel.Command1_Click();
            std::printf("started %s\n", qPrintable(name));
            std::fflush(stdout);
            return;
        }
    QStringList names;
    for (int i = 0; i < panel.lstPlugins.ListCount(); ++i)
        names << panel.lstPlugins.List(i);
    std::fprintf(stderr, "no window plug-in named %s; there are: %s\n", qPrintable(name),
                 qPrintable(names.join(QStringLiteral(", "))));
}

// Types the date and time into the window's pickers and clicks ">".
void PickDate(QWidget* window, const QString& date, const QString& time)
{
    for (QDateTimeEdit* p : window->findChildren<QDateTimeEdit*>()) {
        if (p->objectName() == QLatin1String("DTPicker1"))
            p->setDate(QDate::fromString(date, QStringLiteral("dd.MM.yyyy")));
        else if (p->objectName() == QLatin1String("DTPicker2"))
            p->setTime(QTime::fromString(time, QStringLiteral("HH:mm:ss")));
    }
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == QLatin1String(">"))
            b->click();
}

}  // namespace

int main(int argc, char** argv)
{
    win::Application app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: host_plugin NAME [--date dd.MM.yyyy --time HH:mm:ss]\n");
        return 2;
    }
    const QString name = args[0];
    const qsizetype d = args.indexOf(QStringLiteral("--date")), t = args.indexOf(QStringLiteral("--time"));
    const QString date = d > 0 ? args.value(d + 1) : QString(), time = t > 0 ? args.value(t + 1) : QString();
    const QString folder = ProgramFolder();
    // The world-map files are opened relative to the current directory, as by the program.
    if (!QDir::setCurrent(folder)) {
        std::fprintf(stderr, "cannot enter the program folder %s\n", qPrintable(folder));
        return 1;
    }
    vb::SetProgramFolder(folder);
    ConnectMapChooser();
    if (!win::RunGuarded([] { win::DefaultInstance<Form6>().Show(); }))
        return 1;
    // The world map, opened as a double click on its thumbnail opens it.
    if (!win::RunGuarded([] {
            win::DefaultInstance<Form6>().UserControl41_DblClick(QString(), 0, QStringLiteral("КартаМира"), 1, 0);
        }))
        return 1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!win::IsLoaded<Form1>() || !win::DefaultInstance<Form1>().isVisible() || Модуль1::MasGor.empty())
            return;
        poll.stop();
        win::RunGuarded([&] {
            Start(DisplayName(name));
            if (!date.isEmpty())
                for (QWidget* w : win::DefaultInstance<Form1>().Picture1.findChildren<QWidget*>())
                    if (w->windowTitle() == QStringLiteral("Фазы Луны..."))
                        PickDate(w, date, time);
        });
    });
    poll.start(100);
    return app.exec();
}
