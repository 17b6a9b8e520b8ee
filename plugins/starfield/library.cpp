#include "plugins/starfield/library.h"

#include "platform/com/plugin.h"
#include "platform/win/msgbox.h"

#include <QFileInfo>

namespace starfield {
namespace {
// Hidden like the rest of the library's code, so each library finds its own file.
const char anchor = 0;
}  // namespace

QString LibraryFolder() { return QFileInfo(com::server::LibraryPath(&anchor)).absolutePath(); }

QString LibraryFile(const QString& name) { return LibraryFolder() + QLatin1Char('/') + name; }

void LoadOrUnload(win::Form& form, const std::function<void()>& load)
{
    try {
        load();
    } catch (...) {
        form.Unload();
        throw;
    }
}

void NameControls(std::initializer_list<std::pair<QObject*, const char*>> controls)
{
    for (const auto& [control, name] : controls)
        control->setObjectName(QLatin1String(name));
}

void ShowCredit(const QString& pluginName)
{
    win::MsgBox(QStringLiteral("Tavoro Studio: звёздное небо по каталогу Hipparcos"), win::vbOKOnly, pluginName);
}

}  // namespace starfield
