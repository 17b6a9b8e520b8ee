// The weather provider's script: the three lists cut out and the weather base's lines made from
// them, as the download does before it writes temper.vtem.
#include "fuzz/harness.h"
#include "platform/vb/cp1251.h"
#include "shell/weather_script.h"

void fuzz::One(const QByteArray& input)
{
    const weather::Lists lists = weather::CutLists(vb::DecodeCp1251(input));
    for (const QString& item : lists.first)
        weather::TemperNumber(item);
    weather::TemperLines(lists, QStringLiteral("База Погоды на: 27.12.2026 14:05:09"));
}
