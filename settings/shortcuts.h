#pragma once
// The launchers of the page "Установки Велмиры:": on the desktop, in the Start menu (the
// applications folder's sub-folder "Велмира") and in Quick Launch. Desktops here have no Quick
// Launch folder, so that launcher goes into the applications folder itself, the closest place a
// user starts programs from.
#include <QString>

namespace shortcuts {

enum class Place { Desktop, StartMenu, QuickLaunch };

// The launcher's file for the place, "" when its special folder is not found.
QString ShortcutFile(Place place);

// Makes the launcher (replacing one of the same name). An empty special folder, or a launcher
// that cannot be written, shows one message; a Start-menu folder made before stays.
void MakeShortcut(Place place);

}  // namespace shortcuts
