#pragma once
// The launchers of the page "Установки Велмиры:": on the desktop (the folder the XDG user folders
// name), in the Start menu (the applications folder's sub-folder "Велмира") and in Quick Launch,
// which these desktops do not have: that button finds no folder.
#include <QString>

namespace shortcuts {

enum class Place { Desktop, StartMenu, QuickLaunch };

// The launcher's file for the place, "" when its folder is not found (always for Quick Launch).
QString ShortcutFile(Place place);

// Makes the launcher (replacing one of the same name). A folder not found, or a launcher that
// cannot be written, shows one message and writes nothing; the message names a missing desktop
// folder. A Start-menu folder made before stays.
void MakeShortcut(Place place);

}  // namespace shortcuts
