#include "platform/gdi/warmup.h"
#include "platform/win/application.h"
#include "platform/win/form.h"
#include "shell/form1.h"
#include "shell/form6.h"

// The chooser is the program's start: its load runs the whole start-up. The program ends when
// its last window is unloaded, or with the message of a run-time error that the start-up did
// not get past.
int main(int argc, char** argv)
{
    win::Application app(argc, argv);
    // A message box without a title of its own shows the program's name.
    QCoreApplication::setApplicationName(QStringLiteral("Велмира"));
    const gdi::WarmUp warmUp;
    ConnectMapChooser();
    if (!win::RunGuarded([] { win::DefaultInstance<Form6>().Show(); }))
        return 1;
    return app.exec();
}
