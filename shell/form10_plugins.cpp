// The side panel's plug-in page: a window plug-in is started inside the main window's host
// picture, or asked to show its options.
#include "core/form3.h"
#include "core/modul1.h"
#include "core/options.h"
#include "core/plugin_errors.h"
#include "platform/com/object.h"
#include "platform/vb/strings.h"
#include "platform/win/handles.h"
#include "shell/form1.h"
#include "shell/form10.h"

namespace {

// Calls call on the object of every entry named name, in table order; two entries of one name
// are both called. The first error ends the round with its box, and the calls not yet made are
// dropped; what was started stays started.
template <class Call>
void ForEachNamed(const QString& name, OPTIONS::PluginCall kind, Call call)
{
    using namespace OPTIONS;
    try {
        for (int i = 0; i < PluginCount; ++i) {
            const PluginRec& entry = vb::At(MasPlugin, i);
            if (entry.PlName == name)
                call(vb::At(MasPluginObj, entry.PlIndex));
        }
    } catch (const vb::Error& e) {
        ShowPluginError(e, kind);
    }
}

}  // namespace

void Form10::Command1_Click()
{
    if (lstPlugins.ListIndex() == -1)
        return;
    ForEachNamed(lstPlugins.Text(), OPTIONS::PluginCall::Start, [](const com::ObjectPtr& object) {
        win::PictureBox& map = win::DefaultInstance<Form3>().Picture1;
        const Модуль1::KartaHeadRec& h = Модуль1::KartaHead;
        com::Call(object, QStringLiteral("Plugin"),
                  {map.hDC(), h.KName, h.KX1, h.KY1, h.KX2, h.KY2, h.KImage, h.KListGor,
                   vb::Single(map.ScaleWidth()), vb::Single(map.ScaleHeight()), OPTIONS::OptSkinFile});
        const vb::Long window = com::CLng(com::Call(object, QStringLiteral("AddWIND")));
        Form1& main = win::DefaultInstance<Form1>();
        // A window that opens now goes beside the panels; one already open stays where it is.
        if (win::SetParent(window, main.Picture1.hWnd()) != main.Picture1.hWnd())
            if (QWidget* hosted = win::WidgetOf(window))
                main.PlaceHosted(*hosted);
    });
}

void Form10::Command3_Click()
{
    if (lstPlugins.ListIndex() == -1)
        return;
    ForEachNamed(lstPlugins.Text(), OPTIONS::PluginCall::Options,
                 [](const com::ObjectPtr& object) { com::Call(object, QStringLiteral("OPTIONS")); });
}
