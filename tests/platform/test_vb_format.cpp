#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetime.h"
#include "platform/vb/error.h"
#include "platform/vb/format.h"
#include "platform/vb/regional.h"
#include "tests/support/qtprint.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(Format, HourMinuteOfAnHourFraction)
{
    // Offsets turned into a day fraction at 0.04167 a day per hour; a negative value shows the
    // time of day of its fraction without sign.
    struct Row { double hours; const char* dot; const char* colon; };
    const Row rows[] = {{3, "03.00", "03:00"}, {-5, "05.00", "05:00"}, {5.5, "05.30", "05:30"},
                        {-5.5, "05.30", "05:30"}, {12, "12.00", "12:00"}, {-12, "12.00", "12:00"},
                        {9.75, "09.45", "09:45"}, {0, "00.00", "00:00"}};
    for (const Row& r : rows) {
        const vb::DateTime t(r.hours * 0.04167);
        EXPECT_EQ(vb::Format(t, "hh.mm"), QString::fromLatin1(r.dot)) << r.hours;
        EXPECT_EQ(vb::Format(t, "hh:mm"), QString::fromLatin1(r.colon)) << r.hours;
        EXPECT_EQ(vb::Format(t.serial, "hh.mm"), QString::fromLatin1(r.dot)) << r.hours;
    }
}

TEST(Format, DatePatterns)
{
    vb::RegionalOverride ru(vb::Regional::Russian());
    const vb::DateTime d = vb::DateSerial(2003, 11, 22) + vb::TimeSerial(7, 5, 9);
    struct Row { const char* pattern; const char* want; };
    const Row rows[] = {
        {"dd.mm.yyyy", "22.11.2003"}, {"d/m/yy", "22.11.03"}, {"h:nn:ss", "7:05:09"},
        {"hh:mm:ss", "07:05:09"}, {"hh\\h", "07h"}, {"\"at\" h", "at 7"}, {"h:mm AM/PM", "7:05 AM"},
        {"mmm", "Nov"}, {"Short Date", "22.11.2003"}, {"Long Time", "7:05:09"},
        {"Short Time", "07:05"}, {"General Date", "22.11.2003 7:05:09"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(vb::Format(d, QString::fromLatin1(r.pattern)), QString::fromUtf8(r.want)) << r.pattern;

    vb::RegionalOverride en(vb::Regional::EnglishUS());
    EXPECT_EQ(vb::Format(d, "Short Date"), QStringLiteral("11/22/2003"));
    EXPECT_EQ(vb::Format(d + 0.5, "Long Time"), QStringLiteral("7:05:09 PM"));
}

TEST(Format, GroupedNumbers)
{
    struct Row { double value; const char* pattern; const char* en; const char* ru; };
    const Row rows[] = {
        {0, "#,###,###,###", "", ""},
        {7, "#,###,###,###", "7", "7"},
        {1234567, "#,###,###,###", "1,234,567", "1\u00A0234\u00A0567"},
        {2147483647, "#,###,###,###", "2,147,483,647", "2\u00A0147\u00A0483\u00A0647"},
        {-1500, "#,###", "-1,500", "-1\u00A0500"},
        {1234.5, "0.00", "1234.50", "1234,50"},
        {2.345, "0.0", "2.3", "2,3"},
        {2.25, "0.0", "2.3", "2,3"},
        {0.5, "#.##", ".5", ",5"},
        {0.25, "0%", "25%", "25%"},
        {1234.567, "Standard", "1,234.57", "1\u00A0234,57"},
    };
    for (const Row& r : rows) {
        {
            vb::RegionalOverride en(vb::Regional::EnglishUS());
            EXPECT_EQ(vb::Format(r.value, QString::fromLatin1(r.pattern)), QString::fromUtf8(r.en)) << r.value;
        }
        vb::RegionalOverride ru(vb::Regional::Russian());
        EXPECT_EQ(vb::Format(r.value, QString::fromLatin1(r.pattern)), QString::fromUtf8(r.ru)) << r.value;
    }
}

TEST(DateTime, SerialsAndParts)
{
    EXPECT_DOUBLE_EQ(vb::DateSerial(1899, 12, 30).serial, 0);
    EXPECT_DOUBLE_EQ(vb::DateSerial(1900, 1, 1).serial, 2);
    EXPECT_DOUBLE_EQ(vb::DateSerial(2003, 11, 22).serial, 37947);
    EXPECT_DOUBLE_EQ(vb::TimeSerial(6, 0, 0).serial, 0.25);

    struct Row { int y, m, d; int wy, wm, wd; };
    const Row carry[] = {{2003, 13, 1, 2004, 1, 1}, {2003, 3, 0, 2003, 2, 28}, {2004, 3, 0, 2004, 2, 29},
                         {2003, 1, 0, 2002, 12, 31}, {2003, 0, 1, 2002, 12, 1}, {3, 5, 1, 2003, 5, 1},
                         {99, 1, 1, 1999, 1, 1}, {2003, 2, 31, 2003, 3, 3}};
    for (const Row& r : carry) {
        const vb::DateTime d = vb::DateSerial(r.y, r.m, r.d);
        EXPECT_EQ(vb::Year(d), r.wy);
        EXPECT_EQ(vb::Month(d), r.wm);
        EXPECT_EQ(vb::Day(d), r.wd) << r.y << "-" << r.m << "-" << r.d;
    }
    EXPECT_THROW(vb::DateSerial(10000, 1, 1), vb::Error);

    // 29 December 1899, 06:00.
    const vb::DateTime back(-1.25);
    EXPECT_EQ(vb::Day(back), 29);
    EXPECT_EQ(vb::Hour(back), 6);
    EXPECT_EQ(vb::ToQDateTime(back), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_DOUBLE_EQ(vb::FromQDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))).serial, -1.25);

    EXPECT_EQ(vb::Weekday(vb::DateSerial(2003, 11, 23)), 1);  // a Sunday
    EXPECT_EQ(vb::Weekday(vb::DateSerial(2003, 11, 22)), 7);
    // Parts are taken to the nearest second, carrying into the next day.
    const vb::DateTime late(37947 + 86399.6 / 86400);
    EXPECT_EQ(vb::Day(late), 23);
    EXPECT_EQ(vb::Hour(late), 0);
}

TEST(Clock, FixedTimeFeedsNowDateTimeAndCStr)
{
    vb::RegionalOverride ru(vb::Regional::Russian());
    const QDateTime when(QDate(2003, 11, 22), QTime(14, 30, 15, 700));
    {
        vb::FixedClock fixed(when);
        EXPECT_EQ(vb::Clock::Now(), when);
        EXPECT_DOUBLE_EQ(vb::Date().serial, 37947);
        EXPECT_EQ(vb::Hour(vb::Now()), 14);
        EXPECT_EQ(vb::Second(vb::Now()), 15);  // Now has whole seconds
        EXPECT_NEAR(vb::Timer(), 14 * 3600 + 30 * 60 + 15.7, 1e-2);
        EXPECT_EQ(vb::CStr(vb::Date()), QStringLiteral("22.11.2003"));
        EXPECT_EQ(vb::CStr(vb::Time()), QStringLiteral("14:30:15"));
        EXPECT_EQ(vb::CStr(vb::Now()), QStringLiteral("22.11.2003 14:30:15"));
        fixed.Set(when.addDays(1));
        EXPECT_EQ(vb::Day(vb::Date()), 23);
    }
    EXPECT_NE(vb::Clock::Now().date(), when.date().addDays(1));
}

// A short date is digits, as the system's regional settings give it on Windows: a locale whose
// short form spells the month (the C locale's, English) takes dd.MM.yyyy; one of digits keeps its own.
TEST(Regional, TheShortDateIsDigitsWhateverTheLocale)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(vb::Regional::FromLocale(us).shortDate, us.dateFormat(QLocale::ShortFormat));
    EXPECT_EQ(vb::Regional::FromLocale(QLocale::c()).decimal, QStringLiteral("."));
    vb::RegionalOverride c(vb::Regional::FromLocale(QLocale::c()));
    vb::FixedClock fixed(QDateTime(QDate(2027, 1, 2), QTime(9, 5, 7)));
    EXPECT_EQ(vb::CStr(vb::Date()), QStringLiteral("02.01.2027"));
}
