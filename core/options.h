#pragma once
// OPTIONS: the program's settings from main.ini and the plug-in table, for the whole run.
// LoadOptions fills both at start-up and again when the settings window changed the script, the
// skin or the language; the settings window and the repaint read and change them directly.
#include "platform/com/object.h"
#include "platform/vb/types.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace OPTIONS {

struct PluginRec {
    vb::Integer PlIndex = 0;  // its object in MasPluginObj, the same index as here
    QString PlName;           // from the object's Load; its key in [Plugins]
    vb::Integer PlTip = 0;    // from TipPl: 1 window plug-in, 0 internal plug-in
    vb::Integer PlVkl = 0;    // [Plugins] value, 1 = switched on
};

extern QString OptSkinFile;
extern std::array<vb::Integer, 9> OptCH;
extern QString OptScript;
extern vb::Boolean OptBStr;
extern QString OptSpeedBStr;
extern vb::Integer OptFontSize;
extern QString OptFontName;
extern vb::Boolean OptFontBold;
extern vb::Boolean OptFontItalic;
extern vb::Boolean OptFontStrike;
extern vb::Boolean OptFontUnder;
extern QString OptWTColor;
extern QString OptWBColor;
extern QString OptWSColor;

// Entry k of one belongs to entry k of the other; users loop over 0 .. PluginCount - 1. Every
// entry is complete: a library whose object fails is not listed.
extern std::vector<PluginRec> MasPlugin;
extern std::vector<com::ObjectPtr> MasPluginObj;
extern vb::Integer PluginCount;

// Finds the plug-ins, then reads main.ini. A failure shows its description in a message box and
// ends the loading there; it always returns. A further run rebuilds the table, keeping the object
// already made for a library.
void LoadOptions();
// The upper bound of MasPluginObj, -1 while it is empty.
vb::Long PluginUBound();
// main.ini in the program folder.
QString MainIni();
// Where the settings are read from: main.ini, or the delivered settings built into the program
// while main.ini is missing or cannot be read (LoadOptions then says so once in the run, and
// the next save writes a whole main.ini).
QString SettingsFile();
// The value of Key as 100 characters: the value (at most 99) and NULs after it.
QString GetINI(const QString& Section, const QString& Key, const QString& IniFile);
// A GetINI buffer as the readers take it: the text before its first NUL.
QString UpToNul(const QString& buffer);
// Writes Value as Key in Section; false when the file could not be written (it is left as it was).
bool PutINI(const QString& Section, const QString& Key, const QString& Value, const QString& IniFile);
// Writes the map font ([WORLD] Size .. Underline) and the ticker interval ([MAIN] SpeedBStr); an
// interval that is no number leaves SpeedBStr as it stands. When a write fails the program goes
// on after one message box that names main.ini.
void SaveOptions();
// Writes one key into main.ini at once; a failed write shows the same box as SaveOptions.
void SaveSetting(const QString& Section, const QString& Key, const QString& Value);
// This computer's standard offset from UTC as "hh.mm" ("03.00" east, "-05.00" west, "0").
QString LocalPoyas();
// Runs the library's DllRegisterServer (Register not 0) or DllUnregisterServer on a thread and
// waits for it at most 60000 ms.
void RegDLL(const QString& Path, vb::Long Register);

// Back to the state before the first load; forgets the objects made.
void Reset();

namespace testing {
// The standard bias in minutes (UTC = local time + bias); nullptr for the system's.
void SetStandardBias(std::function<vb::Long()> bias);
// The registration wait in ms (60000 unless a test shortens it).
void SetRegistrationWait(int ms);
}  // namespace testing

}  // namespace OPTIONS
