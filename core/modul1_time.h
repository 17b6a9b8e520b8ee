#pragma once
// Time-zone, date and angle arithmetic shared by the clock, the ticker, the map window and the
// new-city wizard. Pure functions: no shared state.
#include "platform/vb/types.h"

#include <QDate>
#include <QString>

namespace Модуль1 {

struct ZoneTimeRec {
    vb::Integer ZDay = 0;   // day carry
    vb::Integer ZHour = 0;  // 0..23
    vb::Integer ZMin = 0;   // 0..59
    vb::Integer ZSec = 0;   // passed through
};

struct DateRec {
    vb::Integer DDay = 0;
    vb::Integer DMonth = 0;
    vb::Integer DYear = 0;
    QString DWeekName;
    vb::Integer DWeekNum = 0;  // 0 = Sunday
};

struct GradRec {
    vb::Integer GDeg = 0;
    vb::Integer GMin = 0;
    vb::Single GSec = 0;
};

// The zone "hh.mm" (5.3 is +5:30, -5.3 is -5:30) as an offset in minutes.
int ZoneOffsetMinutes(vb::Single zone);

ZoneTimeRec TimeZoneKonv(vb::Integer Hour, vb::Integer Minute, vb::Integer Second,
                         vb::Single ZoneFrom, vb::Single ZoneTo);
DateRec DateSdvig(const QDate& DateV, vb::Integer DayShift);
QString NameWeekDay(vb::Integer N);
QString NameMonth(vb::Integer N);
vb::Single GradToDec(vb::Double Deg, vb::Double Mins, vb::Double Secs);
// Degrees, minutes and seconds to a tenth, all with the angle's sign; seconds that reach 60
// carry into the minutes, minutes into the degrees.
GradRec DecToGrad(vb::Single Value);

}  // namespace Модуль1
