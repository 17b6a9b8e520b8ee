#include "platform/vb/convert.h"
#include "platform/vb/error.h"
#include "platform/vb/regional.h"
#include "tests/support/qtprint.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>
#include <limits>

using testsupport::VbErrorOf;

TEST(Val, ReadsTheLeadingNumber)
{
    struct Row { const char* text; double value; };
    const Row rows[] = {
        {"12abc", 12}, {" -3.5e2x", -350}, {"abc", 0}, {"1.6", 1.6}, {"", 0}, {"   ", 0},
        {"\t 7", 7}, {"1 2 3", 123}, {"- 4", -4}, {"+5", 5}, {".5", 0.5}, {"1.2.3", 1.2},
        {"2d3", 2000}, {"2E", 2}, {"2e+", 2}, {"1e-2", 0.01}, {"--3", 0}, {"-", 0}, {".", 0},
        {"&H1F", 31}, {"&HFFFF", -1}, {"&H10000", 65536}, {"&O17", 15}, {"&Hzz", 0},
        {"55.75##37", 55.75}, {" 5", 5}, {"1,5", 1}, {"12\n3", 123},
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(vb::Val(QString::fromUtf8(r.text)), r.value) << r.text;
}

TEST(Val, OverflowIsError6)
{
    EXPECT_EQ(VbErrorOf([] { vb::Val("1e400"); }), 6);
}

TEST(CInt, RoundsHalvesToEven)
{
    struct Row { double in; int out; };
    const Row rows[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
                        {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}, {-32768.5, -32768}};
    for (const Row& r : rows)
        EXPECT_EQ(vb::CInt(r.in), r.out) << r.in;
}

TEST(RoundToLong, RoundsHalvesToEvenAndOverflowsBeyondLong)
{
    struct Row { double value; vb::Long expected; };
    const Row rows[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.49999, 0}, {100.83, 101}, {-0.5, 0},
        {2147483647.0, 2147483647}, {2147483647.4, 2147483647}, {-2147483648.0, -2147483647 - 1},
        {-2147483648.5, -2147483647 - 1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(vb::RoundToLong(r.value), r.expected) << r.value;
    for (double v : {2147483647.5, 3e9, -2147483648.6, -3e9, 1e300, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(VbErrorOf([&] { vb::RoundToLong(v); }), 6) << v;
}

TEST(Divide, ZeroDivisorsAndHugeQuotientsRaiseTheRunTimesErrors)
{
    EXPECT_EQ(vb::Divide(7.5, -2.5), -3);
    struct Row { double a, b; int error; };
    const Row rows[] = {{1, 0, 11}, {-3, 0, 11}, {0, 0, 6}, {1e308, 1e-10, 6}};
    for (const Row& r : rows)
        EXPECT_EQ(VbErrorOf([&] { vb::Divide(r.a, r.b); }), r.error) << r.a << " / " << r.b;
}

TEST(CInt, ErrorsForBadText)
{
    vb::RegionalOverride en(vb::Regional::EnglishUS());
    struct Row { const char* text; int error; };
    const Row rows[] = {{"40000", 6}, {"32768", 6}, {"-32769", 6}, {"32767.5", 6},
                        {"", 13}, {"abc", 13}, {"12abc", 13}, {" ", 13}, {"1.2.3", 13},
                        {"-", 13}, {"1e", 13}, {".", 13}};
    for (const Row& r : rows)
        EXPECT_EQ(VbErrorOf([&] { vb::CInt(QString::fromUtf8(r.text)); }), r.error) << r.text;
    EXPECT_EQ(VbErrorOf([] { vb::CInt(40000.0); }), 6);
    EXPECT_EQ(VbErrorOf([] { vb::CLng(3e9); }), 6);
}

TEST(CInt, AcceptsRegionalNumbers)
{
    vb::RegionalOverride en(vb::Regional::EnglishUS());
    struct Row { const char* text; int out; };
    const Row rows[] = {{"12", 12}, {" 12 ", 12}, {"-7", -7}, {"+7", 7}, {"2.5", 2}, {"3.5", 4},
                        {"1,000", 1000}, {"1e3", 1000}, {"&H10", 16}, {".5", 0}, {"1.6", 2}};
    for (const Row& r : rows)
        EXPECT_EQ(vb::CInt(QString::fromUtf8(r.text)), r.out) << r.text;
}

TEST(Regional, DecimalCommaProfile)
{
    vb::RegionalOverride ru(vb::Regional::Russian());
    EXPECT_EQ(vb::CInt(QStringLiteral("1,5")), 2);
    EXPECT_EQ(vb::CInt(QStringLiteral("2,5")), 2);
    EXPECT_DOUBLE_EQ(vb::CDbl(QStringLiteral("-12,25")), -12.25);
    EXPECT_DOUBLE_EQ(vb::CDbl(QStringLiteral("1\u00A0234,5")), 1234.5);
    EXPECT_FLOAT_EQ(vb::CSng(QStringLiteral("0,75")), 0.75f);
    // The point is no decimal sign here.
    EXPECT_EQ(VbErrorOf([] { vb::CDbl(QStringLiteral("1.5")); }), 13);
    EXPECT_EQ(vb::CStr(1.5), QStringLiteral("1,5"));
    EXPECT_EQ(vb::CStr(-0.25f), QStringLiteral("-0,25"));
    // Val and Str stay with the point whatever the region.
    EXPECT_DOUBLE_EQ(vb::Val(QStringLiteral("1.5")), 1.5);
    EXPECT_DOUBLE_EQ(vb::Val(QStringLiteral("1,5")), 1);
    EXPECT_EQ(vb::Str(1.5), QStringLiteral(" 1.5"));
    EXPECT_TRUE(vb::CBool(QStringLiteral("0,5")));
}

TEST(CBool, TextAndNumbers)
{
    vb::RegionalOverride en(vb::Regional::EnglishUS());
    struct Row { const char* text; int out; };  // -1: error 13
    const Row rows[] = {{"True", 1}, {"true", 1}, {"TRUE", 1}, {"False", 0}, {"fAlSe", 0},
                        {"1", 1}, {"0", 0}, {"-1", 1}, {"0.0", 0}, {"2.5", 1}, {" 0 ", 0},
                        {"", -1}, {"on", -1}, {"yes", -1}, {"1x", -1}};
    for (const Row& r : rows) {
        const QString t = QString::fromUtf8(r.text);
        if (r.out < 0)
            EXPECT_EQ(VbErrorOf([&] { vb::CBool(t); }), 13) << r.text;
        else
            EXPECT_EQ(vb::CBool(t), r.out == 1) << r.text;
    }
}

TEST(Str, SignPlaceAndDigits)
{
    struct Row { QString got; const char* want; };
    const Row rows[] = {
        {vb::Str(12), " 12"}, {vb::Str(-1.5), "-1.5"}, {vb::Str(0.5), " .5"}, {vb::Str(-0.5), "-.5"},
        {vb::Str(0), " 0"}, {vb::Str(0.0), " 0"}, {vb::Str(-7), "-7"}, {vb::Str(121.2), " 121.2"},
        {vb::Str(101 * 1.2), " 121.2"}, {vb::Str(1.0 / 3), " .333333333333333"},
        {vb::Str(2.0 / 3), " .666666666666667"}, {vb::Str(1e15), " 1E+15"},
        {vb::Str(123456789012345.0), " 123456789012345"}, {vb::Str(1234567890123456.0), " 1.23456789012346E+15"},
        {vb::Str(0.0001), " .0001"}, {vb::Str(0.00001), " 1E-05"}, {vb::Str(-1.5e-7), "-1.5E-07"},
        {vb::Str(55.75f), " 55.75"}, {vb::Str(0.1f), " .1"}, {vb::Str(37.62f), " 37.62"},
        {vb::Str(1.0f / 3), " .3333333"}, {vb::Str(1234567.0f), " 1234567"}, {vb::Str(12345678.0f), " 1.234568E+07"},
        {vb::Str(qint64(2147483648LL)), " 2147483648"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.got, QString::fromLatin1(r.want));
}

TEST(CStr, LeadingZeroAndNoSignPlace)
{
    vb::RegionalOverride en(vb::Regional::EnglishUS());
    EXPECT_EQ(vb::CStr(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(vb::CStr(-0.5), QStringLiteral("-0.5"));
    EXPECT_EQ(vb::CStr(12), QStringLiteral("12"));
    EXPECT_EQ(vb::CStr(2.0), QStringLiteral("2"));
    EXPECT_EQ(vb::CStr(true), QStringLiteral("True"));
    EXPECT_EQ(vb::CStr(false), QStringLiteral("False"));
    EXPECT_EQ(vb::CStr(0.00001), QStringLiteral("1E-05"));
}

TEST(IsNumeric, FollowsCDbl)
{
    vb::RegionalOverride en(vb::Regional::EnglishUS());
    EXPECT_TRUE(vb::IsNumeric(" 1.5 "));
    EXPECT_TRUE(vb::IsNumeric("-3"));
    EXPECT_FALSE(vb::IsNumeric(""));
    EXPECT_FALSE(vb::IsNumeric("1.5x"));
    EXPECT_FALSE(vb::IsNumeric("True"));
}
