#pragma once
// The program's three file types under HKEY_CLASSES_ROOT: maps (.velm), weather bases (.vtem)
// and ticker scripts (.vscr), with their descriptions, icons and the maps' open command.
#include <QString>
#include <vector>

namespace filetypes {

struct ClassValue {
    QString key;
    QString subkey;  // "" for the key's own default value
    QString value;
};

// The ten values in the order they are written. The icons that the icon library standart.dll
// held (0 maps, 1 ticker scripts, 2 weather bases) are icon files of the program folder here.
std::vector<ClassValue> ClassValues();
// The icon file of the library's icon number.
QString IconFile(int number);
// The program's own icon, which the launchers show.
QString ProgramIconFile();
// The program's executable in the program folder, which the open command and launchers start.
QString ProgramFile();

// "Зарегистрировать": creates each key and sets its value; results are not examined.
void RegisterFileTypes();

}  // namespace filetypes
