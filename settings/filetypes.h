#pragma once
// The program's three file types: maps (.velm), weather bases (.vtem) and ticker scripts (.vscr),
// with their descriptions, icons and the maps' open command; registered in the program's own
// HKEY_CLASSES_ROOT store and, for the desktop's file managers, the freedesktop way.
#include <QString>
#include <vector>

namespace filetypes {

struct ClassValue {
    QString key;
    QString subkey;  // "" for the key's own default value
    QString value;
};

// One type: its extension, its class and the class's description, the number of its icon in
// the icon library, the freedesktop MIME type that stands for the class, and whether the
// program opens it (maps only).
struct FileType {
    QString extension;
    QString className;
    QString description;
    int icon = 0;
    QString mimeType;
    bool opens = false;
};
const std::vector<FileType>& FileTypes();

// The ten values in the order they are written. The icons that the icon library standart.dll
// held (0 maps, 1 ticker scripts, 2 weather bases) are icon files of the program folder here.
std::vector<ClassValue> ClassValues();
// The icon file of the library's icon number.
QString IconFile(int number);
// The program's own icon, which the launchers show.
QString ProgramIconFile();
// The program's executable in the program folder, which the open command and launchers start.
QString ProgramFile();

// "Зарегистрировать": creates each key and sets its value, then registers the types with the
// desktop (RegisterDesktopTypes). Only a file of the desktop's that cannot be written is told.
void RegisterFileTypes();

// In the user's data folder: the shared MIME package, the types' icons in the user's icon theme
// and the launcher that opens maps (kept out of the menus), which the user's mimeapps.list then
// names for maps; the desktop's databases are rebuilt when update-mime-database and
// update-desktop-database are installed. The file that could not be written, "" when all were;
// each file is tried.
QString RegisterDesktopTypes();
QString MimePackageFile();
QString MimeIconFile(const FileType& type);
QString OpenWithLauncherFile();
// The user's mimeapps.list, whose [Added Associations] name the launcher for the map type.
QString MimeAppsFile();

}  // namespace filetypes
