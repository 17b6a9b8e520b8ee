// The Moon's new moons, age and phase angle, the Julian day of a date serial, the reduction of
// angles, the conversion to Universal Time and the zone's label.
#include "plugins/moon/moonphase.h"

#include "platform/vb/clock.h"
#include "platform/vb/format.h"
#include "platform/win/timezone.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <cmath>

namespace {

constexpr double kMinute = 1.0 / 1440;

vb::DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return vb::DateSerial(y, mo, d) + vb::TimeSerial(h, mi, s);
}

class MoonPhaseTest : public ::testing::Test {
protected:
    void SetUp() override { MoonPhase::Reset(); }
    void TearDown() override { win::testing::SetTimeZone(std::nullopt); }
};

// Meeus' worked example of the chapter: the new moon of February 1977, k = -283.
TEST_F(MoonPhaseTest, MeeusWorkedExample)
{
    EXPECT_NEAR(MoonPhase::PhaseJDE(-283 + MoonPhase::kCycleOffset), 2443192.65118, 1e-4);
}

// Published new moons in Universal Time, to the minute, with the lunation number of Brown's
// series (the cycle number here). JDE is ephemeris time, ahead of UT by Delta T (23 s in 1923,
// about a minute since 1990), so the nearest of the instant's cycle and the next is compared.
struct NewMoon {
    vb::DateTime ut;
    vb::Long lunation;
    const char* source;
};

const NewMoon kPublished[] = {
    {At(1923, 1, 17, 2, 41), 1, "Brown's lunation 1 (Wikipedia, Lunation Number)"},
    {At(1992, 1, 4, 23, 10), 854, "TIME Almanac 1993, The Sun and Moon: 1992"},
    {At(1994, 1, 11, 23, 10), 879, "TIME Almanac 1993, The Sun and Moon: 1994"},
    {At(1994, 2, 10, 14, 30), 880, "TIME Almanac 1993, The Sun and Moon: 1994"},
    {At(1994, 3, 12, 7, 5), 881, "TIME Almanac 1993, The Sun and Moon: 1994"},
    {At(1994, 4, 11, 0, 17), 882, "TIME Almanac 1993, The Sun and Moon: 1994"},
    {At(1995, 1, 1, 10, 56), 891, "TIME Almanac 1995, The Sun and Moon: 1995"},
    {At(1996, 1, 20, 12, 50), 904, "TIME Almanac 1995, The Sun and Moon: 1996"},
    {At(2000, 1, 6, 18, 14), 953, "Meeus' lunation 0 (Wikipedia, Lunation Number)"},
    {At(2014, 1, 30, 21, 38), 1127, "EarthSky, 30 January 2014"},
    {At(2025, 5, 27, 3, 2), 1267, "U.S. Naval Observatory, via space.com, May 2025"},
    {At(2029, 1, 14, 17, 24), 1312, "lunaf.com, 14 January 2029"},
};

TEST_F(MoonPhaseTest, NewMoonsAgreeWithPublishedTables)
{
    for (const NewMoon& m : kPublished) {
        SCOPED_TRACE(m.source);
        const vb::Long n = MoonPhase::CycleOf(m.ut);
        const double ut = MoonPhase::JulDay(m.ut);
        const double j0 = MoonPhase::PhaseJDE(n), j1 = MoonPhase::PhaseJDE(n + 1);
        const bool next = std::fabs(j1 - ut) < std::fabs(j0 - ut);
        EXPECT_EQ(next ? n + 1 : n, m.lunation);
        EXPECT_LT(std::fabs((next ? j1 : j0) - ut), 2 * kMinute) << (next ? j1 : j0) - ut;
    }
}

// The search ends in the cycle whose new moon is at or before the instant, whatever the
// starting estimate, also for instants far from 2000.
TEST_F(MoonPhaseTest, CycleOfBracketsTheInstant)
{
    for (const vb::DateTime d : {At(1601, 1, 1), At(1899, 12, 30), At(1899, 12, 29, 6), At(1950, 6, 15, 12),
                                 At(2003, 11, 22, 13, 45), At(2099, 12, 31, 23, 59, 59), At(9999, 12, 31)}) {
        const vb::Long n = MoonPhase::CycleOf(d);
        const double b = MoonPhase::JulDay(d);
        EXPECT_LE(MoonPhase::PhaseJDE(n), b + 0.00000579) << d.serial;
        EXPECT_GT(MoonPhase::PhaseJDE(n + 1), b + 0.00000579) << d.serial;
    }
}

// The instant of a new moon as a serial: age 0, angle 0.
TEST_F(MoonPhaseTest, AtANewMoonTheAgeAndAngleAreZero)
{
    const double jde = MoonPhase::PhaseJDE(1000);
    const vb::DateTime d(jde - 2415018.5);
    EXPECT_EQ(MoonPhase::CycleOf(d), 1000);
    EXPECT_NEAR(MoonPhase::MoonAge(d), 0, 1e-9);
    EXPECT_NEAR(MoonPhase::PhaseAngle(d), 0, 1e-6);
}

// Half a second short of the next new moon already belongs to it.
TEST_F(MoonPhaseTest, HalfASecondBeforeTheNextNewMoonBelongsToIt)
{
    const double next = MoonPhase::PhaseJDE(1001);
    const vb::DateTime d(next - 0.00001158 / 2 - 2415018.5);
    EXPECT_EQ(MoonPhase::CycleOf(d), 1001);
    EXPECT_NEAR(MoonPhase::MoonAge(d), -0.00000579, 1e-9);
    const vb::DateTime before(next - 0.00002 - 2415018.5);
    EXPECT_EQ(MoonPhase::CycleOf(before), 1000);
}

// The full moon of 1994 January 27, 13:23 UT, came 15 d 14 h 13 min after the new moon of
// January 11, 23:10 (TIME Almanac 1993): the age counts from the last new moon, and the angle
// takes the mean month, so a late full moon stands past 180 degrees.
TEST_F(MoonPhaseTest, AgeCountsFromTheLastNewMoon)
{
    const vb::DateTime full = At(1994, 1, 27, 13, 23);
    const double age = 15 + (14 * 60 + 13) * kMinute;
    EXPECT_NEAR(MoonPhase::MoonAge(full), age, 2 * kMinute);
    EXPECT_NEAR(MoonPhase::PhaseAngle(full), age * 360 / 29.530589, 0.05);
}

TEST_F(MoonPhaseTest, JulianDayOfSerials)
{
    EXPECT_DOUBLE_EQ(MoonPhase::JulDay(vb::DateTime(0)), 2415018.5);
    EXPECT_DOUBLE_EQ(MoonPhase::JulDay(At(2000, 1, 1, 12)), 2451545.0);
    // 29 December 1899, 06:00: the whole days count back, the time of day forward.
    EXPECT_DOUBLE_EQ(MoonPhase::JulDay(vb::DateTime(-1.25)), 2415017.75);
    // Dates before the Gregorian reform are dates of the Julian calendar: its last day and the
    // reform's first are consecutive.
    EXPECT_DOUBLE_EQ(MoonPhase::JulDay(At(1582, 10, 15)) - MoonPhase::JulDay(At(1582, 10, 4)), 1);
    EXPECT_DOUBLE_EQ(MoonPhase::JulDay(At(1582, 10, 15)), 2299160.5);
}

TEST_F(MoonPhaseTest, ReductionKeepsTheSign)
{
    EXPECT_NEAR(MoonPhase::ModTurn(359.7, 360), 359.7, 1e-12);
    EXPECT_NEAR(MoonPhase::ModTurn(-500.3, 360), -140.3, 1e-12);
    EXPECT_NEAR(MoonPhase::ModTurn(725, 360), 5, 1e-12);
    EXPECT_NEAR(MoonPhase::TurnRad(-500.3), -140.3 * 0.0174532925199433, 1e-12);
}

// The module keeps what the last new moon left: the mean elements and arguments in radians.
TEST_F(MoonPhaseTest, PhaseJDELeavesItsElements)
{
    MoonPhase::PhaseJDE(-283 + 953);
    // Meeus' example: E = 1.0005753, M = 45.7375, M' = 95.3722, F = 120.9584, Omega = 207.3176
    // degrees, here with the sign of the unreduced angle.
    EXPECT_NEAR(MoonPhase::E, 1.0005753, 1e-7);
    EXPECT_NEAR(MoonPhase::M / MoonPhase::kRad, -314.2625, 1e-3);
    EXPECT_NEAR(MoonPhase::Mp / MoonPhase::kRad, -264.6278, 1e-3);
    EXPECT_NEAR(MoonPhase::F / MoonPhase::kRad, -239.0416, 1e-3);
    EXPECT_NEAR(MoonPhase::Ω / MoonPhase::kRad, 207.3176, 1e-3);
    EXPECT_NEAR(MoonPhase::A[1] / MoonPhase::kRad, 269.37306, 1e-5);
}

// A computation started while another waits in the event loop leaves the outer one its result.
TEST_F(MoonPhaseTest, ANestedComputationLeavesTheOuterOneAlone)
{
    const vb::DateTime outer = At(2003, 11, 22, 12), inner = At(1950, 6, 15, 3);
    const double expected = MoonPhase::MoonAge(outer);
    double nested = 0;
    QTimer::singleShot(0, [&] { nested = MoonPhase::MoonAge(inner); });
    EXPECT_DOUBLE_EQ(MoonPhase::MoonAge(outer), expected);
    EXPECT_DOUBLE_EQ(nested, MoonPhase::MoonAge(inner));
    EXPECT_GT(nested, 0);
}

struct Zone {
    vb::Long bias, daylightBias, id;
    const char* label;
};

TEST_F(MoonPhaseTest, ZoneLabels)
{
    const Zone zones[] = {
        {0, 0, win::TIME_ZONE_ID_STANDARD, "(GMT)"},
        {-180, 0, win::TIME_ZONE_ID_UNKNOWN, "(GMT +03:00)"},
        {300, -60, win::TIME_ZONE_ID_STANDARD, "(GMT -05:00)"},
        {-330, 0, win::TIME_ZONE_ID_UNKNOWN, "(GMT +05:30)"},
        // Summer time in force: the label still shows the standard offset.
        {-120, -60, win::TIME_ZONE_ID_DAYLIGHT, "(GMT +02:00)"},
        {-780, -60, win::TIME_ZONE_ID_STANDARD, "(GMT +13:00)"},
        // No zone reported at all.
        {-180, 0, win::TIME_ZONE_ID_INVALID, "(GMT)"},
    };
    for (const Zone& z : zones) {
        win::testing::SetTimeZone(win::TIME_ZONE_INFORMATION{z.bias, 0, z.daylightBias}, z.id);
        EXPECT_EQ(MoonPhase::ZoneLabel().toStdString(), z.label) << z.bias;
    }
}

TEST_F(MoonPhaseTest, LocalTimeToUniversalTime)
{
    const vb::DateTime noon = At(2026, 7, 1, 12);
    const Zone zones[] = {
        {-120, -60, win::TIME_ZONE_ID_DAYLIGHT, "09:00"},
        {-120, -60, win::TIME_ZONE_ID_STANDARD, "10:00"},
        // No daylight-saving rules: the standard bias.
        {-330, 0, win::TIME_ZONE_ID_UNKNOWN, "06:30"},
        {300, -60, win::TIME_ZONE_ID_DAYLIGHT, "16:00"},
        // No zone: the clock is taken as Universal Time.
        {-180, 0, win::TIME_ZONE_ID_INVALID, "12:00"},
    };
    for (const Zone& z : zones) {
        win::testing::SetTimeZone(win::TIME_ZONE_INFORMATION{z.bias, 0, z.daylightBias}, z.id);
        const vb::DateTime ut = MoonPhase::LocalToUT(noon);
        EXPECT_EQ(vb::Format(ut, QStringLiteral("hh:mm")).toStdString(), z.label) << z.bias << " " << z.id;
    }
}

// The system's own zone: the bias gives Universal Time as the clock library computes it.
TEST_F(MoonPhaseTest, TheSystemZoneGivesUniversalTime)
{
    const QDateTime local(QDate(2026, 1, 15), QTime(12, 0));
    vb::FixedClock clock(local);
    const vb::DateTime ut = MoonPhase::LocalToUT(vb::FromQDateTime(local));
    const QDateTime utc = local.toUTC();
    EXPECT_NEAR(ut.serial, vb::FromQDateTime(QDateTime(utc.date(), utc.time())).serial, 1e-6);
}

}  // namespace
