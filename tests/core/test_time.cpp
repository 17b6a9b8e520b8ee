/*
 * Checks the clock, calendar, name and angle helpers of Модуль1 against known results. Most tests
 * walk a table: one row feeds one call, and the returned record is compared field by field,
 * usually with the input printed so that a failing row can be told from the others. The tests pass
 * nothing to each other, so their order doesn't matter.
 */
#include "core/modul1_time.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

using namespace Модуль1;

TEST(TimeZoneKonv, ConvertsWithDayCarry)
{
    struct Row { int h, m, s; float from, to; int day, hour, min; };
    // A zone is written as hours.minutes, not as a decimal fraction. 5.45 means 5 h 45 min, so
    // 22:00 in zone 3 is 19:00 in zone 0 and 0:45 of the next day in zone 5.45. Minutes above 59
    // carry: 5.75 counts as 5 h 75 min, or 6:15.
    const Row rows[] = {
        {12, 0, 5, 3, 0, 0, 9, 0},      {1, 30, 0, 3, -5, -1, 17, 30},
        {23, 0, 0, 3, 12, 1, 8, 0},     {22, 0, 0, 3, 5.45f, 1, 0, 45},
        {12, 30, 0, 5.3f, 0, 0, 7, 0},  {5, 10, 0, 5.3f, 0, -1, 23, 40},
        {10, 0, 0, 3, -5.3f, 0, 1, 30}, {10, 0, 0, -5, 3, 0, 18, 0},
        {7, 41, 0, 4.3f, 4.3f, 0, 7, 41}, {0, 0, 0, 0, 5.75f, 0, 6, 15},
    };
    for (const Row& r : rows) {
        const ZoneTimeRec t = TimeZoneKonv(r.h, r.m, r.s, r.from, r.to);
        EXPECT_EQ(t.ZDay, r.day) << r.h << ":" << r.m << " " << r.from << "->" << r.to;
        EXPECT_EQ(t.ZHour, r.hour) << r.h << ":" << r.m << " " << r.from << "->" << r.to;
        EXPECT_EQ(t.ZMin, r.min) << r.h << ":" << r.m << " " << r.from << "->" << r.to;
        EXPECT_EQ(t.ZSec, r.s);
    }
}

// A zone no clock can have (a typo in a ticker script) overflows as the run-time does, instead of
// wrapping into some other time.
TEST(TimeZoneKonv, AZoneBeyondLongOrADayBeyondIntegerOverflows)
{
    EXPECT_EQ(testsupport::VbErrorOf([] { Модуль1::TimeZoneKonv(12, 0, 0, 3, 4.66667e10f); }), 6);
    // 1e8 hours are about 4.2 million days, far above the 32767 that a VB Integer holds. Error 6
    // is VB's Overflow.
    EXPECT_EQ(testsupport::VbErrorOf([] { Модуль1::TimeZoneKonv(12, 0, 0, 3, 1e8f); }), 6);
    EXPECT_EQ(Модуль1::TimeZoneKonv(12, 0, 0, 3, -3).ZHour, 6);
}

TEST(DateSdvig, MovesAcrossMonthAndYearEnds)
{
    struct Row { QDate from; int shift; QDate to; };
    const Row rows[] = {
        {{2026, 12, 31}, 1, {2027, 1, 1}}, {{2024, 2, 28}, 1, {2024, 2, 29}},
        {{2025, 2, 28}, 1, {2025, 3, 1}},  {{2026, 1, 1}, -1, {2025, 12, 31}},
        {{2024, 3, 1}, -1, {2024, 2, 29}}, {{2025, 3, 1}, -1, {2025, 2, 28}},
        {{2026, 5, 17}, 0, {2026, 5, 17}}, {{2026, 4, 30}, 1, {2026, 5, 1}},
    };
    for (const Row& r : rows) {
        const DateRec d = DateSdvig(r.from, r.shift);
        EXPECT_EQ(QDate(d.DYear, d.DMonth, d.DDay), r.to) << r.from.toString().toStdString();
        // Qt numbers Monday to Sunday 1 to 7, while DWeekNum has Sunday as 0; the remainder by 7
        // changes only Sunday.
        EXPECT_EQ(d.DWeekNum, r.to.dayOfWeek() % 7);
    }
    const DateRec sunday = DateSdvig(QDate(2026, 12, 27), 0);
    EXPECT_EQ(sunday.DWeekNum, 0);
    EXPECT_EQ(sunday.DWeekName, QString::fromUtf8("Воскресенье"));
}

TEST(Names, OutOfTableNumbersGiveEmptyText)
{
    EXPECT_EQ(NameMonth(0), QString());
    EXPECT_EQ(NameWeekDay(7), QString());
    EXPECT_EQ(NameMonth(13), QString());
    EXPECT_EQ(NameWeekDay(-1), QString());
    EXPECT_EQ(NameMonth(12), QString::fromUtf8("Декабрь"));
    EXPECT_EQ(NameWeekDay(6), QString::fromUtf8("Суббота"));
}

TEST(Angles, DecimalAndDegreesMinutesSeconds)
{
    struct Row { float value; int deg, min; float sec; };
    // The sign goes on each nonzero part, because a 0 in the degrees can't show it. Seconds are
    // cut to tenths toward minus infinity: 44.16 becomes 44.1, but -44.16 becomes -44.2.
    const Row rows[] = {
        {55.755f, 55, 45, 18.0f}, {12.3456f, 12, 20, 44.1f},
        {-12.3456f, -12, -20, -44.2f}, {-0.5f, 0, -30, 0.0f},
        // Seconds that round down to 60 carry into the minutes, and those into the degrees.
        {-12.4999952f, -12, -30, 0.0f}, {-0.99999994f, -1, 0, 0.0f}, {-0.0166388955f, 0, -1, 0.0f},
        // A positive angle just below the same marks keeps its 59.9 seconds.
        {12.4999952f, 12, 29, 59.9f}, {0.99999994f, 0, 59, 59.9f},
    };
    for (const Row& r : rows) {
        const GradRec g = DecToGrad(r.value);
        EXPECT_EQ(g.GDeg, r.deg) << r.value;
        EXPECT_EQ(g.GMin, r.min) << r.value;
        EXPECT_NEAR(g.GSec, r.sec, 1e-3) << r.value;
    }
    EXPECT_FLOAT_EQ(GradToDec(55, 45, 18), 55.755f);
    EXPECT_FLOAT_EQ(GradToDec(-37, -37, -3), -37.6175f);
}
