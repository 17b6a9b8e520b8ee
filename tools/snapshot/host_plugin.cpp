// The program as it runs, with one window plug-in started inside the main window through the
// side panel's "Запустить". Run it from inside a program folder, which it takes as its own; once
// the user has opened a map, the plug-in of the given display name starts.
//   cd build/atlasdesk && ../tools/host_plugin NAME [--date dd.MM.yyyy --time HH:mm:ss]
// With --date and --time a Moon window's pickers are set to them and its ">" is clicked.
#include "core/modul1.h"
#include "platform/vb/paths.h"
#include "platform/win/application.h"
#include "platform/win/form.h"
#include "shell/form1.h"
#include "shell/form10.h"
#include "shell/form6.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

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
    std::fprintf(stderr, "no window plug-in named %s\n", qPrintable(name));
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
    vb::SetProgramFolder(QDir::currentPath());
    ConnectMapChooser();
    if (!win::RunGuarded([] { win::DefaultInstance<Form6>().Show(); }))
        return 1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!win::IsLoaded<Form1>() || !win::DefaultInstance<Form1>().isVisible() || Модуль1::MasGor.empty())
            return;
        poll.stop();
        win::RunGuarded([&] {
            Start(name);
            if (!date.isEmpty())
                for (QWidget* w : win::DefaultInstance<Form1>().Picture1.findChildren<QWidget*>())
                    if (w->windowTitle() == QStringLiteral("Фазы Луны..."))
                        PickDate(w, date, time);
        });
    });
    poll.start(500);
    return app.exec();
}
