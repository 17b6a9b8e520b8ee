#include "core/plugin_errors.h"

#include "platform/win/msgbox.h"

namespace OPTIONS {

QString PluginErrorText(const vb::Error& error, PluginCall call)
{
    switch (error.Number()) {
    case 450:
        return QStringLiteral("Плагин не запускаеться. Может он старой версии или вобще не подхолит!");
    case 55:
        return QStringLiteral("Плагин уже загружен. Повторите попытку полсе перезагрузки программы.");
    case 438:
        if (call == PluginCall::Options)
            return QStringLiteral("Операция не возможна. Может Плагин старой версии или вобще не подхолит!");
        break;
    default:
        break;
    }
    return error.Description() + QStringLiteral(" - Не известная Ошибка!");
}

void ShowPluginError(const vb::Error& error, PluginCall call)
{
    win::MsgBox(PluginErrorText(error, call), win::vbExclamation | win::vbOKOnly, QStringLiteral("Ошибка Плагина..."));
}

}  // namespace OPTIONS
