// The weather provider's script: the three lists cut out, the weather base's lines made from
// them and written as the download writes temper.vtem, then read back by the base's reader,
// which must give every name and temperature that went in.
#include "core/modul1.h"
#include "fuzz/harness.h"
#include "platform/vb/convert.h"
#include "platform/vb/cp1251.h"
#include "platform/vb/textfile.h"
#include "shell/weather_script.h"

#include <QRegularExpression>

void fuzz::One(const QByteArray& input)
{
    const weather::Lists lists = weather::CutLists(vb::DecodeCp1251(input));
    for (const QString& item : lists.first)
        weather::TemperNumber(item);
    const QStringList lines = weather::TemperLines(lists, QStringLiteral("База Погоды на: 27.12.2026 14:05:09"));
    vb::OutputFile out(vb::ProgramFolder() + QStringLiteral("\\temper.vtem"));
    for (const QString& line : lines)
        out.Print(line);
    out.Close();
    Модуль1::LoadTemper();
    static const QRegularExpression leadingBlanks(QStringLiteral("^[ \t]+"));
    for (int i = 0; i < 133; ++i) {
        const Модуль1::TemperRec& t = Модуль1::MasTemper.at(i);
        if (t.TemGor != QString(lists.names[i]).remove(leadingBlanks)
            || t.TemT1 != vb::CInt(vb::Val(weather::TemperNumber(lists.first[i])))
            || t.TemT2 != vb::CInt(vb::Val(weather::TemperNumber(lists.second[i]))))
            qFatal("weather row %d does not read back as written", i);
    }
    if (Модуль1::TemperDate != lines.last())
        qFatal("the date line does not read back");
}
