#include "core/options.h"

#include "platform/com/object.h"
#include "platform/com/plugin.h"
#include "platform/registry/store.h"
#include "platform/ini/profile.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/error.h"
#include "platform/vb/format.h"
#include "platform/vb/paths.h"
#include "platform/vb/textfile.h"
#include "platform/win/msgbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <map>

namespace OPTIONS {

QString UpToNul(const QString& buffer)
{
    const qsizetype nul = buffer.indexOf(QChar(0));
    return nul < 0 ? buffer : buffer.left(nul);
}

QString OptSkinFile;
std::array<vb::Integer, 9> OptCH{};
QString OptScript;
vb::Boolean OptBStr = false;
QString OptSpeedBStr;
vb::Integer OptFontSize = 0;
QString OptFontName;
vb::Boolean OptFontBold = false;
vb::Boolean OptFontItalic = false;
vb::Boolean OptFontStrike = false;
vb::Boolean OptFontUnder = false;
QString OptWTColor;
QString OptWBColor;
QString OptWSColor;

std::vector<PluginRec> MasPlugin;
std::vector<com::ObjectPtr> MasPluginObj;
vb::Integer PluginCount = 0;

namespace {

constexpr int kIniBuffer = 100;
constexpr int kRegistrationWait = 60000;

std::function<vb::Long()>& biasHook()
{
    static std::function<vb::Long()> hook;
    return hook;
}

int& registrationWait()
{
    static int ms = kRegistrationWait;
    return ms;
}

// Objects made for a library (by its path), kept for the run and reused by a further load.
std::map<QString, com::ObjectPtr>& made()
{
    static std::map<QString, com::ObjectPtr> objects;
    return objects;
}

// VB hands the profile routines "" where a text is empty, never a null pointer.
QString nonNull(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// The delivered main.ini, built into the program.
const QString kDeliveredIni = QStringLiteral(":/delivered/main.ini");

bool mainIniReadable()
{
    QFile file(vb::MapPath(MainIni()));
    return QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly);
}

// Where LoadOptions reads: main.ini, or the delivered settings when it cannot be read.
QString& settingsSource()
{
    static QString source;
    return source;
}

bool& unreadableReported()
{
    static bool reported = false;
    return reported;
}

void reportUnreadableMainIni()
{
    if (unreadableReported())
        return;
    unreadableReported() = true;
    win::MsgBox(QStringLiteral("Файл настроек не прочитан:\n") + QDir::toNativeSeparators(vb::MapPath(MainIni()))
                    + QStringLiteral("\n\nПрограмма работает с настройками по умолчанию; следующее сохранение "
                                     "настроек запишет файл заново."),
                win::vbOKOnly | win::vbExclamation);
}

QString readText(const QString& section, const QString& key)
{
    return UpToNul(GetINI(section, key, settingsSource()));
}
vb::Integer readInteger(const QString& section, const QString& key) { return vb::CInt(readText(section, key)); }
vb::Boolean readBoolean(const QString& section, const QString& key) { return vb::CBool(readText(section, key)); }
// The leading "." number, rounded to even: "1.6" is 2, "on" and a missing key 0.
vb::Integer readNumber(const QString& section, const QString& key) { return vb::CInt(vb::Val(readText(section, key))); }

vb::Long systemBias()
{
    const QDateTime now = vb::Clock::Now();
    return -QTimeZone::systemTimeZone().standardTimeOffset(now) / 60;
}

bool SameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(vb::MapPath(a)).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(vb::MapPath(b)).canonicalFilePath();
}

// The object of a library; a library that is not registered yet is registered and tried once
// more, and a second failure goes to the loader's handler like any other.
com::ObjectPtr objectFor(const QString& file, const QString& path)
{
    auto it = made().find(path);
    if (it != made().end())
        return it->second;
    const QString progId = com::server::ProgIdOf(file);
    // Registrations are kept per user: one made from another program folder, or from this one
    // before it moved, names another library. This folder's own library is registered instead.
    const QString registered = com::RegisteredLibrary(progId);
    if (!registered.isEmpty() && !SameFile(registered, path))
        RegDLL(path, 1);
    com::ObjectPtr object;
    try {
        object = com::CreateObject(progId);
    } catch (const vb::Error& e) {
        if (e.Number() != 429)
            throw;
        RegDLL(path, 1);
        object = com::CreateObject(progId);
    }
    made()[path] = object;
    return object;
}

void loadPlugins()
{
    const QString folder = vb::ProgramFolder() + QStringLiteral("\\Plugins\\");
    for (const QString& file : vb::Dir(folder + QStringLiteral("*.dll"))) {
        const com::ObjectPtr object = objectFor(file, folder + file);
        PluginRec rec;
        rec.PlIndex = static_cast<vb::Integer>(MasPlugin.size());
        rec.PlName = com::CStr(com::Call(object, QStringLiteral("Load")));
        rec.PlTip = com::CInt(com::Call(object, QStringLiteral("TipPl")));
        rec.PlVkl = readNumber(QStringLiteral("Plugins"), rec.PlName);
        MasPluginObj.push_back(object);
        MasPlugin.push_back(rec);
        PluginCount = static_cast<vb::Integer>(MasPlugin.size());
    }
}

void loadSettings()
{
    OptSkinFile = vb::ProgramFolder() + QStringLiteral("\\") + readText("MAIN", "SKIN");
    for (int i = 0; i < 9; ++i)
        OptCH[i] = readInteger("UPROVLENIE", QStringLiteral("CH%1").arg(i));
    OptScript = readText("MAIN", "Script");
    OptBStr = readBoolean("MAIN", "BStr");
    OptSpeedBStr = readText("MAIN", "SpeedBStr");
    OptFontSize = readInteger("WORLD", "Size");
    OptFontName = readText("WORLD", "Name");
    OptFontBold = readBoolean("WORLD", "Bold");
    OptFontItalic = readBoolean("WORLD", "Italic");
    OptFontStrike = readBoolean("WORLD", "Strikethru");
    OptFontUnder = readBoolean("WORLD", "Underline");
    OptWTColor = readText("WORLD", "W_T_COLOR");
    OptWBColor = readText("WORLD", "W_B_COLOR");
    OptWSColor = readText("WORLD", "W_S_COLOR");
}

}  // namespace

void LoadOptions()
{
    settingsSource() = SettingsFile();
    if (settingsSource() != MainIni())
        reportUnreadableMainIni();
    PluginCount = 0;
    MasPlugin.clear();
    MasPluginObj.clear();
    // A store that cannot be read would make every plug-in fail with 429 on every start: it is
    // kept aside for the user to look at, and the plug-ins are registered into a fresh one.
    const QString setAside = registry::SetAsideIfUnreadable();
    if (!setAside.isEmpty())
        win::MsgBox(QStringLiteral("Файл регистрации модулей был повреждён. Он сохранён как\r\n")
                        + QDir::toNativeSeparators(setAside)
                        + QStringLiteral("\r\nМодули программы зарегистрированы заново."),
                    win::vbOKOnly | win::vbInformation);
    try {
        loadPlugins();
        loadSettings();
    } catch (const vb::Error& e) {
        win::MsgBox(e.Description(), win::vbOKOnly);
    }
}

QString MainIni() { return vb::ProgramFolder() + QStringLiteral("\\main.ini"); }

QString SettingsFile() { return mainIniReadable() ? MainIni() : kDeliveredIni; }

vb::Long PluginUBound() { return static_cast<vb::Long>(MasPluginObj.size()) - 1; }

QString GetINI(const QString& Section, const QString& Key, const QString& IniFile)
{
    const QString value =
        ini::GetPrivateProfileString(nonNull(Section), nonNull(Key), QStringLiteral(""), kIniBuffer, IniFile);
    return value + QString(kIniBuffer - value.size(), QChar(0));
}

bool PutINI(const QString& Section, const QString& Key, const QString& Value, const QString& IniFile)
{
    return ini::WritePrivateProfileString(nonNull(Section), nonNull(Key), nonNull(Value), IniFile);
}

namespace {
void warnNotSaved()
{
    win::MsgBox(QStringLiteral("Не удалось сохранить настройки в файл main.ini!"), win::vbOKOnly | win::vbExclamation);
}

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// The map font's six keys, as both the save button and a whole new main.ini write them.
template <class Put>
void putMapFont(const Put& put)
{
    put("WORLD", "Size", vb::Str(int(OptFontSize)));
    put("WORLD", "Name", OptFontName);
    put("WORLD", "Bold", vb::CStr(OptFontBold));
    put("WORLD", "Italic", vb::CStr(OptFontItalic));
    put("WORLD", "Strikethru", vb::CStr(OptFontStrike));
    put("WORLD", "Underline", vb::CStr(OptFontUnder));
}

// A save into a main.ini that is gone first writes a whole one: the delivered file with every
// setting of the run in it, so that the next start reads them all. False when it cannot be made.
bool completeMainIni()
{
    const QString file = MainIni();
    if (vb::FileExists(file))
        return true;
    try {
        vb::WriteAllBytes(file, vb::ReadAllBytes(kDeliveredIni));
    } catch (const vb::Error&) {
        return false;
    }
    const QString folder = vb::ProgramFolder() + QStringLiteral("\\");
    const QString skin = OptSkinFile.startsWith(folder) ? OptSkinFile.mid(folder.size()) : OptSkinFile;
    bool written = PutINI("MAIN", "SKIN", skin, file);
    const auto put = [&](const char* section, const QString& key, const QString& value) {
        written = PutINI(QLatin1String(section), key, value, file) && written;
    };
    put("MAIN", "BStr", flag(OptBStr));
    put("MAIN", "SpeedBStr", OptSpeedBStr);
    put("MAIN", "Script", OptScript);
    for (int i = 0; i < 9; ++i)
        put("UPROVLENIE", QStringLiteral("CH%1").arg(i), QString::number(OptCH[i]));
    putMapFont(put);
    put("WORLD", "W_T_COLOR", OptWTColor);
    put("WORLD", "W_B_COLOR", OptWBColor);
    put("WORLD", "W_S_COLOR", OptWSColor);
    for (const PluginRec& p : MasPlugin)
        put("Plugins", p.PlName, QString::number(p.PlVkl));
    return written;
}
}  // namespace

void SaveOptions()
{
    const QString file = MainIni();
    // Every key is tried even after one failed; the user hears of it once.
    bool written = completeMainIni();
    const auto put = [&](const QString& section, const QString& key, const QString& value) {
        written = PutINI(section, key, value, file) && written;
    };
    putMapFont(put);
    // An interval that is no number leaves the one in the file as it is.
    try {
        put("MAIN", "SpeedBStr", vb::Str(vb::CDbl(OptSpeedBStr)));
    } catch (const vb::Error&) {
    }
    if (!written)
        warnNotSaved();
}

void SaveSetting(const QString& Section, const QString& Key, const QString& Value)
{
    const bool complete = completeMainIni();
    if (!PutINI(Section, Key, Value, MainIni()) || !complete)
        warnNotSaved();
}

QString LocalPoyas()
{
    const vb::Long bias = biasHook() ? biasHook()() : systemBias();
    const vb::Double x = bias / 60.0;
    if (x == 0)
        return QStringLiteral("0");
    const QString s = vb::Format(vb::DateTime(x * 0.04167), QStringLiteral("hh.mm"));
    return x > 0 ? QStringLiteral("-") + s : s;
}

void RegDLL(const QString& Path, vb::Long Register)
{
    com::RunServerEntry(Path, Register != 0, registrationWait());
}

void Reset()
{
    OptSkinFile.clear();
    OptCH.fill(0);
    OptScript.clear();
    OptBStr = false;
    OptSpeedBStr.clear();
    OptFontSize = 0;
    OptFontName.clear();
    OptFontBold = OptFontItalic = OptFontStrike = OptFontUnder = false;
    OptWTColor.clear();
    OptWBColor.clear();
    OptWSColor.clear();
    MasPlugin.clear();
    MasPluginObj.clear();
    PluginCount = 0;
    made().clear();
    biasHook() = nullptr;
    registrationWait() = kRegistrationWait;
    unreadableReported() = false;
    settingsSource().clear();
}

namespace testing {
void SetStandardBias(std::function<vb::Long()> bias) { biasHook() = std::move(bias); }
void SetRegistrationWait(int ms) { registrationWait() = ms; }
}  // namespace testing

}  // namespace OPTIONS
