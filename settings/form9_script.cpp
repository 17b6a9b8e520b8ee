// The ticker's script interpreter: what one line of a ticker script shows at this moment.
#include "core/modul1.h"
#include "core/modul1_time.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetime.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"
#include "settings/form9.h"

namespace {

using namespace Модуль1;

// A field that the line does not have reads as an empty text.
QString Field(const QStringList& fields, int i) { return i < fields.size() ? fields[i] : QString(); }

// Label, then the clock time taken as zone `from` and shown in zone `to`, without leading zeros.
QString ZoneTime(const QString& label, vb::Double from, vb::Double to)
{
    const vb::DateTime now = vb::Time();
    const ZoneTimeRec t = TimeZoneKonv(static_cast<vb::Integer>(vb::Hour(now)),
                                       static_cast<vb::Integer>(vb::Minute(now)),
                                       static_cast<vb::Integer>(vb::Second(now)),
                                       static_cast<vb::Single>(from), static_cast<vb::Single>(to));
    return label + QString::number(t.ZHour) + QStringLiteral(":") + QString::number(t.ZMin) +
           QStringLiteral(":") + QString::number(t.ZSec);
}

// The two temperatures of a weather row; "..." alone for a row the weather base does not have.
QString TemperRow(const QString& number)
{
    vb::Double n = 0;
    try {
        n = vb::RoundHalfEven(vb::Val(number));
    } catch (const vb::Error&) {
        return QStringLiteral("...");  // a number beyond any row
    }
    if (n < 0 || n >= static_cast<vb::Double>(MasTemper.size()))
        return QStringLiteral("...");
    const TemperRec& row = MasTemper[static_cast<size_t>(n)];
    return QString::number(row.TemT1) + QStringLiteral("...") + QString::number(row.TemT2);
}

// The zone fields are read by the leading-number rule; a zone too large for any number is 0.
vb::Double Zone(const QString& text)
{
    try {
        return vb::Val(text);
    } catch (const vb::Error&) {
        return 0;
    }
}

// Every keyword test runs on the whole line, in this order, and the last one that matches gives
// the text; arguments stand at fixed places of the line whatever precedes the keyword.
QString LineText(const QString& strtemp)
{
    QString result;
    if (vb::InStr(strtemp, QStringLiteral("Print")) > 0)
        result = vb::Mid(strtemp, 7);
    if (vb::InStr(strtemp, QStringLiteral("Temper")) > 0)
        result = TemperRow(vb::Mid(strtemp, 8));
    const bool timeNow = strtemp == QStringLiteral("TimeNow");
    if (vb::InStr(strtemp, QStringLiteral("Time")) > 0 && !timeNow) {
        const QStringList f = vb::Split(vb::Mid(strtemp, 6), QStringLiteral(","));
        result = ZoneTime(Field(f, 0), 3, Zone(Field(f, 1)));
    }
    if (vb::InStr(strtemp, QStringLiteral("Time2")) > 0 && !timeNow) {
        const QStringList f = vb::Split(vb::Mid(strtemp, 6), QStringLiteral(","));
        result = ZoneTime(Field(f, 0), Zone(Field(f, 2)), Zone(Field(f, 1)));
    }
    if (vb::InStr(strtemp, QStringLiteral("DateNow")) > 0)
        result = vb::CStr(vb::Date());
    if (vb::InStr(strtemp, QStringLiteral("TimeNow")) > 0)
        result = vb::CStr(vb::Time());
    return result;
}

}  // namespace

QString Form9::ScrVip(const QString& strtemp)
{
    // A line whose values cannot be computed (a zone beyond any clock) shows "..." as an
    // unreadable weather row does, and the ticker goes on with the next step.
    try {
        return LineText(strtemp);
    } catch (const vb::Error&) {
        return QStringLiteral("...");
    }
}
