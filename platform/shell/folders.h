#pragma once
// The shell's special folders, by the numbers Windows gives them, on a freedesktop system:
// 0 the desktop (the desktop folder that the XDG user folders name), 2 the Start menu's programs
// folder (the user's applications folder, where menus find .desktop launchers) and 26 the user's
// application-data folder (the XDG data folder). Under a test run (ATLAS_TEST=1) they lie in a folder of the
// process in the temporary folder instead, so that no test writes the user's own launchers.
#include <QString>

namespace shell {

inline constexpr int CSIDL_DESKTOP = 0;
inline constexpr int CSIDL_PROGRAMS = 2;
inline constexpr int CSIDL_APPDATA = 26;

// The folder's path without a trailing separator, or "" when there is none: another number, or
// a desktop folder that does not exist. The applications and data folders are made when they
// are missing, as a fresh account may lack them.
QString GetSpecFolder(int csidl);

// The XDG base folders: $XDG_DATA_HOME and $XDG_CONFIG_HOME when they are absolute paths, else
// ~/.local/share and ~/.config.
QString XdgDataHome();
QString XdgConfigHome();
// A user folder as xdg-user-dir names it: XDG_<name>_DIR of the config folder's user-dirs.dirs
// ("$HOME/..." or an absolute path), else $HOME/Desktop for DESKTOP and $HOME for the others.
QString XdgUserDir(const QString& name);
// The desktop folder GetSpecFolder(0) gives when it exists; the path even when it does not.
QString DesktopFolder();
// The user's configuration folder (XdgConfigHome, or the test folder's "config" under a test),
// where desktop settings such as mimeapps.list live.
QString ConfigFolder();

namespace testing {
// The three folders under root (Desktop, applications, data); an empty root goes back to the
// usual ones.
void SetFolderRoot(const QString& root);
// Takes the desktop away (true) or gives it back, to test a missing folder.
void SetNoDesktop(bool none);
// The folders of the environment (HOME, XDG_*) even under a test run, for a test that points
// them at folders of its own (true), or the test folders again (false).
void UseEnvironmentFolders(bool on);
}  // namespace testing

}  // namespace shell
