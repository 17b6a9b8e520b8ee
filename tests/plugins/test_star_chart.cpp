// The star chart's work: the catalogue's columns and conversions, its errors, the mask and the
// drawing of a press.
#include "plugins/starchart/chart.h"

#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "tests/support/pixels.h"
#include "tests/support/program_folder.h"
#include "tests/support/vb_error.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace starchart;

namespace {

constexpr qint32 kSky = gdi::RGB(0, 32, 106);
constexpr qint32 kGrid = gdi::RGB(0, 46, 153);
constexpr qint32 kWhite = gdi::RGB(255, 255, 255);

// A catalogue line with the given magnitude, right ascension and declination columns.
QString Line(const QString& mag, const QString& ra, const QString& dec)
{
    QString line = QStringLiteral("UMa alp   Дубхе");
    line = line.leftJustified(44) + QStringLiteral("01.07") + mag.rightJustified(4) + QStringLiteral(" зв.");
    line = line.leftJustified(58) + QStringLiteral("K0");
    line = line.leftJustified(65) + ra;
    return line.leftJustified(74) + dec;
}

// The chart picture as the window has it.
struct Chart {
    Chart()
    {
        canvas.SetBackColor(kSky);
        canvas.SetForeColor(kWhite);
        canvas.SetFillColor(kSky);
        canvas.SetFillStyle(0);
        mask = MakeChartMask();
    }
    ~Chart() { gdi::DeleteObject(mask); }
    int Count(qint32 color) const
    {
        int n = 0;
        for (int y = 0; y < kChartPixels; ++y)
            for (int x = 0; x < kChartPixels; ++x)
                n += testsupport::PixelAt(canvas.Image(), x, y) == color;
        return n;
    }
    void Press(const std::vector<ChartStar>& stars) { DrawChart(canvas, stars, mask, turn); }

    gdi::Canvas canvas{kChartPixels, kChartPixels};
    gdi::HRGN mask = 0;
    float turn = 0;
};

std::vector<ChartStar> Catalogue(std::initializer_list<QString> lines)
{
    std::vector<ChartStar> stars;
    for (const QString& l : lines)
        stars.push_back(ReadChartLine(l));
    stars.emplace_back();  // the spare, as loaded
    return stars;
}

double Cos(double d) { return std::cos(d * 3.14 / 180); }

}  // namespace

TEST(ChartLine, ReadsTheColumnsAndConvertsRightAscensionAndDeclination)
{
    const ChartStar s = ReadChartLine(Line("1.79", "06h45m09", "61ш4"));
    EXPECT_EQ(s.CsText1, QStringLiteral("UMa "));
    EXPECT_EQ(s.CsText2, QStringLiteral("alp  "));
    EXPECT_EQ(s.CsText3.trimmed(), QStringLiteral("Дубхе"));
    EXPECT_EQ(s.CsText4, QStringLiteral("01.07"));
    EXPECT_FLOAT_EQ(s.CsMag, 1.79f);
    EXPECT_EQ(s.CsText5, QStringLiteral("K0    "));
    EXPECT_FLOAT_EQ(s.CsRA, 101.2875f);
    EXPECT_FLOAT_EQ(s.CsDec, 61 + 4 / 60.f);
}

TEST(ChartLine, DeclinationsAsTheFourColumnsHoldThem)
{
    struct Case {
        const char* dec;
        float degrees;
    };
    for (const Case c : {Case{"-16ш", -16}, Case{" -5ш", -5}, Case{"5ш30", 5.5f}, Case{"+90ш", 90}, Case{"0ш", 0}})
        EXPECT_FLOAT_EQ(ReadChartLine(Line("3.00", "00h00m00", QString::fromUtf8(c.dec))).CsDec, c.degrees) << c.dec;
}

TEST(ChartLine, AShortLineIs5AndAMissingSeparator9)
{
    struct Case {
        QString line;
        int error;
    };
    const Case cases[] = {
        {QString(52, ' '), 5},
        {QString(), 5},
        {QString(53, ' '), 9},
        {Line("1.00", "0645m09 ", "61ш4"), 9},
        {Line("1.00", "06h4509 ", "61ш4"), 9},
        {Line("1.00", "06h45m09", "61 4"), 9},
        {Line("1.00", "06h45m09", "61ш4"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::VbErrorOf([&] { ReadChartLine(c.line); }), c.error) << c.line.toStdString();
}

TEST(Catalogue, ReadsEveryLineAndKeepsASpareAtTheEnd)
{
    testsupport::TempProgramFolder folder;
    EXPECT_EQ(testsupport::VbErrorOf([&] { ReadCatalogue(folder.FilePath("data3.txt")); }), 53);
    ASSERT_TRUE(folder.WriteBytes("data3.txt", QByteArray()));
    EXPECT_EQ(ReadCatalogue(folder.FilePath("data3.txt")).size(), 1u);
    ASSERT_TRUE(folder.WriteLines("data3.txt", {Line("1.00", "06h45m09", "61ш4"), Line("2.00", "01h00m00", "-5ш")}));
    const std::vector<ChartStar> stars = ReadCatalogue(folder.FilePath("data3.txt"));
    ASSERT_EQ(stars.size(), 3u);
    EXPECT_FLOAT_EQ(stars[1].CsRA, 15);
    EXPECT_FLOAT_EQ(stars[1].CsDec, -5);
    EXPECT_EQ(stars[2].CsText1, QString());
}

TEST(ChartMask, IsTheFourCornersOutsideTheInscribedCircle)
{
    Chart chart;
    EXPECT_TRUE(gdi::PtInRegion(chart.mask, 0, 0));
    EXPECT_TRUE(gdi::PtInRegion(chart.mask, 449, 449));
    EXPECT_TRUE(gdi::PtInRegion(chart.mask, 5, 440));
    EXPECT_FALSE(gdi::PtInRegion(chart.mask, 225, 225));
    EXPECT_FALSE(gdi::PtInRegion(chart.mask, 225, 2));
}

TEST(DrawChart, AnEmptyCatalogueDrawsTheGridAndTheHorizonOnly)
{
    Chart chart;
    chart.Press(Catalogue({}));
    EXPECT_EQ(chart.Count(kWhite), 0);
    EXPECT_GT(chart.Count(kGrid), 1000);
    // Ring cos 15 and the horizon cross the x axis; the centre lies inside the smallest ring.
    EXPECT_EQ(chart.canvas.Point(float(Cos(15)), 0), kGrid);
    EXPECT_EQ(chart.canvas.Point(-0.999f, 0), kGrid);
    EXPECT_EQ(chart.canvas.Point(0.1f, 0.1f), kSky);
}

TEST(DrawChart, TheCornersShowOnlyTheBackgroundAndTheHorizon)
{
    Chart chart;
    // Stars that fall into the corners: declination 0 lands outside the horizon.
    std::vector<ChartStar> stars;
    for (int ra = 0; ra < 360; ra += 3)
        stars.push_back(ReadChartLine(Line("1.00", QStringLiteral("%1h00m00").arg(ra / 15, 2, 10, QChar('0')), "0ш")));
    stars.emplace_back();
    chart.Press(stars);
    for (int y = 0; y < kChartPixels; ++y)
        for (int x = 0; x < kChartPixels; ++x) {
            const double dx = x + 0.5 - 225, dy = y + 0.5 - 225;
            if (std::hypot(dx, dy) < 228)
                continue;
            const int c = testsupport::PixelAt(chart.canvas.Image(), x, y);
            ASSERT_TRUE(c == kSky || c == kGrid) << x << "," << y;
        }
}

TEST(DrawChart, DrawsMagnitude9AndNot901)
{
    Chart bright, faint;
    bright.Press(Catalogue({Line("9.00", "18h00m00", "60ш")}));
    faint.Press(Catalogue({Line("9.01", "18h00m00", "60ш")}));
    EXPECT_EQ(bright.Count(kWhite), 1);
    EXPECT_EQ(faint.Count(kWhite), 0);
}

TEST(DrawChart, ThePoleStandsAt0AndGWhateverTheTurn)
{
    Chart chart;
    const auto stars = Catalogue({Line("1.00", "05h00m00", "90ш")});
    const double g = Cos(47.2167);
    EXPECT_NEAR(g, 0.6795, 1e-4);
    for (int press = 0; press < 3; ++press) {
        chart.Press(stars);
        EXPECT_EQ(chart.canvas.Point(0, float(g)), kWhite) << press;
    }
}

TEST(DrawChart, EachPressTurnsTheStarsOneDegreeMoreAboutThePole)
{
    Chart chart;
    const auto stars = Catalogue({Line("1.00", "00h00m00", "75ш")});
    const double g = Cos(47.2167), r = (1 + g) * Cos(75);
    for (int press = 1; press <= 2; ++press) {
        chart.Press(stars);
        EXPECT_EQ(chart.turn, press);
        const QPointF star(r * Cos(press), g + r * std::sin(press * 3.14 / 180));
        EXPECT_EQ(chart.canvas.Point(float(star.x()), float(star.y())), kWhite) << press;
        EXPECT_EQ(chart.Count(kWhite), 1);
    }
}
