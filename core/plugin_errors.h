#pragma once
// The message box of a failed plug-in call from the side panel or the settings window: one
// warning box titled "Ошибка Плагина..." per error, with the fixed text of errors 450, 55 and 438
// or the error's own description.
#include "platform/vb/error.h"

namespace OPTIONS {

// Whether error 438 has its own text; starting a plug-in reports it as any other error.
enum class PluginCall { Start, Options };

QString PluginErrorText(const vb::Error& error, PluginCall call);
void ShowPluginError(const vb::Error& error, PluginCall call);

}  // namespace OPTIONS
