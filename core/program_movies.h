#pragma once
// The delivered movies of the program folder: the menu bar, the control panel, the information
// panel and the new-city wizard.
#include "platform/flash/shockwave_flash.h"

#include <QString>

namespace Модуль1 {

// Sets program folder & "\" & file as the player's movie. A movie that is missing or damaged
// gets the error box that names the file, as the other delivered files do; the window then goes
// on without it.
void SetProgramMovie(flash::ShockwaveFlash& player, const QString& file);

}  // namespace Модуль1
