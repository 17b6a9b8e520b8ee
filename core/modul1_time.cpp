#include "core/modul1_time.h"

#include "platform/vb/convert.h"

#include <cmath>
#include <cstdint>

namespace Модуль1 {

int ZoneOffsetMinutes(vb::Single zone)
{
    // The fraction holds minutes as hundredths; work in double so that 5.3f gives 30, not 29.
    const double z = zone;
    const double hours = std::trunc(z);
    const double minutes = std::nearbyint((z - hours) * 100.0);
    return vb::CLng(60 * hours + minutes);  // a zone beyond Long is the run-time's overflow
}

ZoneTimeRec TimeZoneKonv(vb::Integer Hour, vb::Integer Minute, vb::Integer Second,
                         vb::Single ZoneFrom, vb::Single ZoneTo)
{
    const std::int64_t t = std::int64_t(Hour) * 60 + Minute - ZoneOffsetMinutes(ZoneFrom) + ZoneOffsetMinutes(ZoneTo);
    const std::int64_t day = static_cast<std::int64_t>(std::floor(double(t) / 1440.0));
    const int inDay = static_cast<int>(t - 1440 * day);
    ZoneTimeRec r;
    r.ZDay = vb::CInt(double(day));
    r.ZHour = static_cast<vb::Integer>(inDay / 60);
    r.ZMin = static_cast<vb::Integer>(inDay % 60);
    r.ZSec = Second;
    return r;
}

DateRec DateSdvig(const QDate& DateV, vb::Integer DayShift)
{
    int day = DateV.day();
    int month = DateV.month();
    int year = DateV.year();
    const int length = DateV.daysInMonth();
    const int d = day + DayShift;
    if (d > length) {
        day = d - length;
        if (++month == 13) {
            month = 1;
            ++year;
        }
    } else if (d == 0) {
        if (month == 1) {
            day = 31;
            month = 12;
            --year;
        } else {
            --month;
            day = QDate(year, month, 1).daysInMonth();
        }
    } else {
        day = d;
    }
    DateRec r;
    r.DDay = static_cast<vb::Integer>(day);
    r.DMonth = static_cast<vb::Integer>(month);
    r.DYear = static_cast<vb::Integer>(year);
    r.DWeekNum = static_cast<vb::Integer>(QDate(year, month, day).dayOfWeek() % 7);
    r.DWeekName = NameWeekDay(r.DWeekNum);
    return r;
}

QString NameWeekDay(vb::Integer N)
{
    static const char* const names[] = {"Воскресенье", "Понедельник", "Вторник", "Среда",
                                        "Четверг", "Пятница", "Суббота"};
    return N >= 0 && N <= 6 ? QString::fromUtf8(names[N]) : QString();
}

QString NameMonth(vb::Integer N)
{
    static const char* const names[] = {"Январь", "Февраль", "Март", "Апрель",
                                        "Май", "Июнь", "Июль", "Август",
                                        "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    return N >= 1 && N <= 12 ? QString::fromUtf8(names[N - 1]) : QString();
}

vb::Single GradToDec(vb::Double Deg, vb::Double Mins, vb::Double Secs)
{
    // A value beyond any Single overflows (6), as the conversion of the result does in VB.
    return vb::CSng((Deg * 3600 + Mins * 60 + Secs) / 3600);
}

GradRec DecToGrad(vb::Single Value)
{
    const vb::Single t = Value * 3600.0f;
    GradRec g;
    g.GDeg = static_cast<vb::Integer>(std::trunc(t / 3600.0f));
    const vb::Single r = t - 3600.0f * g.GDeg;
    g.GMin = static_cast<vb::Integer>(std::trunc(r / 60.0f));
    const vb::Single s = r - 60.0f * g.GMin;
    const vb::Single whole = std::trunc(s);
    g.GSec = whole + std::floor(10.0f * (s - whole)) / 10.0f;
    // Negative seconds go down to the next lower tenth, which can make a whole minute of them
    // (-12.4999952 would read 29' 60''): carry it into the minutes, and 60 minutes into the degrees.
    const int sign = Value < 0 ? -1 : 1;
    if (std::fabs(g.GSec) >= 60.0f) {
        g.GSec -= 60.0f * static_cast<vb::Single>(sign);
        g.GMin = static_cast<vb::Integer>(g.GMin + sign);
    }
    if (std::abs(g.GMin) >= 60) {
        g.GMin = static_cast<vb::Integer>(g.GMin - 60 * sign);
        g.GDeg = static_cast<vb::Integer>(g.GDeg + sign);
    }
    return g;
}

}  // namespace Модуль1
