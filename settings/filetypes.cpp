#include "settings/filetypes.h"

#include "platform/registry/store.h"
#include "platform/shell/shortcut.h"
#include "platform/vb/paths.h"

namespace filetypes {

QString IconFile(int number)
{
    return vb::MapPath(vb::ProgramFolder() + QStringLiteral("\\Icons\\standart%1.png").arg(number));
}

QString ProgramIconFile() { return vb::MapPath(vb::ProgramFolder() + QStringLiteral("\\Icons\\atlasdesk.png")); }

QString ProgramFile() { return vb::MapPath(vb::ProgramFolder() + QStringLiteral("\\atlasdesk")); }

std::vector<ClassValue> ClassValues()
{
    const QString map = QStringLiteral("Velmira V3.0");
    const QString weather = QStringLiteral("Velmira Temperatura");
    const QString script = QStringLiteral("Velmira Skript");
    const QString none;
    return {
        {QStringLiteral(".velm"), none, map},
        {map, none, QStringLiteral("Карта для Велмира V3.0")},
        // %f hands the launcher's file over as a path; the program reads no command line.
        {map, QStringLiteral("shell\\open\\command"), shell::ExecArgument(ProgramFile()) + QStringLiteral(" %f")},
        {map, QStringLiteral("DefaultIcon"), IconFile(0)},
        {QStringLiteral(".vtem"), none, weather},
        {weather, none, QStringLiteral("База Погоды для Велмира V3.0")},
        {weather, QStringLiteral("DefaultIcon"), IconFile(2)},
        {QStringLiteral(".vscr"), none, script},
        {script, none, QStringLiteral("Скрп. Бегущ. Строки для Велмира V3.0")},
        {script, QStringLiteral("DefaultIcon"), IconFile(1)},
    };
}

void RegisterFileTypes()
{
    for (const ClassValue& v : ClassValues()) {
        registry::CreateKey(v.key);
        const QString key = v.subkey.isEmpty() ? v.key : v.key + QLatin1Char('\\') + v.subkey;
        registry::SetValue(key, QString(), v.value);
    }
}

}  // namespace filetypes
