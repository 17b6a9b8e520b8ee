#include "settings/filetypes.h"

#include "platform/registry/store.h"
#include "platform/shell/shortcut.h"
#include "platform/vb/paths.h"
#include "platform/win/msgbox.h"

namespace filetypes {

QString IconFile(int number)
{
    return vb::MapPath(vb::ProgramFolder() + QStringLiteral("\\Icons\\standart%1.png").arg(number));
}

QString ProgramIconFile() { return vb::MapPath(vb::ProgramFolder() + QStringLiteral("\\Icons\\atlasdesk.png")); }

QString ProgramFile() { return vb::MapPath(vb::ProgramFolder() + QStringLiteral("\\atlasdesk")); }

const std::vector<FileType>& FileTypes()
{
    static const std::vector<FileType> types = {
        {QStringLiteral(".velm"), QStringLiteral("Velmira V3.0"), QStringLiteral("Карта для Велмира V3.0"), 0,
         QStringLiteral("application/x-velmira-map"), true},
        {QStringLiteral(".vtem"), QStringLiteral("Velmira Temperatura"), QStringLiteral("База Погоды для Велмира V3.0"),
         2, QStringLiteral("application/x-velmira-weather"), false},
        {QStringLiteral(".vscr"), QStringLiteral("Velmira Skript"), QStringLiteral("Скрп. Бегущ. Строки для Велмира V3.0"),
         1, QStringLiteral("application/x-velmira-script"), false},
    };
    return types;
}

std::vector<ClassValue> ClassValues()
{
    std::vector<ClassValue> values;
    for (const FileType& t : FileTypes()) {
        values.push_back({t.extension, QString(), t.className});
        values.push_back({t.className, QString(), t.description});
        // %f hands the launcher's file over as a path; the program reads no command line.
        if (t.opens)
            values.push_back({t.className, QStringLiteral("shell\\open\\command"),
                              shell::ExecArgument(ProgramFile()) + QStringLiteral(" %f")});
        values.push_back({t.className, QStringLiteral("DefaultIcon"), IconFile(t.icon)});
    }
    return values;
}

void RegisterFileTypes()
{
    for (const ClassValue& v : ClassValues()) {
        registry::CreateKey(v.key);
        const QString key = v.subkey.isEmpty() ? v.key : v.key + QLatin1Char('\\') + v.subkey;
        registry::SetValue(key, QString(), v.value);
    }
    const QString failed = RegisterDesktopTypes();
    if (!failed.isEmpty())
        win::MsgBox(QStringLiteral("Не удалось записать файл:\r\n") + failed, win::vbOKOnly);
}

}  // namespace filetypes
