// Runs the program on the display from its staged folder, opens the first map of the chooser,
// and starts the window plug-ins named on the command line (their display names) as the side
// panel's plug-in list starts them: Plugin with the eleven arguments, AddWIND, and SetParent of
// the handle into the main window's host picture.
//   run_plugins NAME...
#include "core/form3.h"
#include "core/modul1.h"
#include "core/options.h"
#include "platform/com/object.h"
#include "platform/vb/paths.h"
#include "platform/win/application.h"
#include "platform/win/form.h"
#include "platform/win/handles.h"
#include "shell/form1.h"
#include "shell/form6.h"
#include "shell/usercontrol4.h"

#include <QApplication>
#include <QMouseEvent>
#include <cstdio>

namespace {

void DoubleClickFirstMap(QWidget* canvas)
{
    const QPoint at(60, 50);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent e(type, QPointF(at), QPointF(canvas->mapToGlobal(at)), Qt::LeftButton,
                      down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &e);
    }
}

void Start(const QString& name)
{
    using namespace Модуль1;
    Form3& map = win::DefaultInstance<Form3>();
    for (const OPTIONS::PluginRec& entry : OPTIONS::MasPlugin) {
        if (entry.PlName != name)
            continue;
        const com::ObjectPtr& object = OPTIONS::MasPluginObj[entry.PlIndex];
        com::Call(object, QStringLiteral("Plugin"),
                  {map.Picture1.hDC(), KartaHead.KName, KartaHead.KX1, KartaHead.KY1, KartaHead.KX2, KartaHead.KY2,
                   KartaHead.KImage, KartaHead.KListGor, float(map.Picture1.ClientSize().width()),
                   float(map.Picture1.ClientSize().height()), OPTIONS::OptSkinFile});
        const vb::Long handle = com::CLng(com::Call(object, QStringLiteral("AddWIND")));
        win::SetParent(handle, win::DefaultInstance<Form1>().Picture1.hWnd());
        return;
    }
    std::fprintf(stderr, "no plug-in named %s\n", qPrintable(name));
}

}  // namespace

int main(int argc, char** argv)
{
    win::Application app(argc, argv);
    const QStringList names = app.arguments().mid(1);
    vb::SetProgramFolder(QStringLiteral(ATLAS_STAGE_DIR));
    vb::ChDir(QStringLiteral(ATLAS_STAGE_DIR));
    ConnectMapChooser();
    const bool ok = win::RunGuarded([&] {
        Form6& chooser = win::DefaultInstance<Form6>();
        chooser.Show();
        DoubleClickFirstMap(chooser.UserControl41->Picture1);
        for (const QString& name : names)
            Start(name);
    });
    return ok ? app.exec() : 1;
}
