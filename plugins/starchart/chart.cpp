/*
 * Reads a star catalogue with fixed columns and plots it as a round chart that turns one degree
 * with each drawing. ReadCatalogue builds the list and MakeChartMask the corner region, and
 * DrawChart takes both as they are. DrawChart works in layers whose order matters: grid, stars,
 * corners painted over, rim again. The angle belongs to the caller and is advanced in place.
 */
#include "plugins/starchart/chart.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/vb/convert.h"
#include "platform/vb/strings.h"
#include "platform/vb/textfile.h"

#include <cmath>

namespace starchart {
namespace {

constexpr double kPi = 3.14;  // the chart's own value: its grid radii and turns keep it
constexpr double kLatitude = 47.2167;
constexpr gdi::COLORREF kGrid = gdi::RGB(0, 46, 153);
constexpr gdi::COLORREF kWhite = gdi::RGB(255, 255, 255);

double Cos(double degrees) { return std::cos(degrees * kPi / 180); }
double Sin(double degrees) { return std::sin(degrees * kPi / 180); }

// A closed ring of radius r about the origin, one point every 5 degrees.
void Ring(gdi::Canvas& canvas, double r)
{
    canvas.PSet(float(r), 0, kGrid);
    for (int i = 5; i <= 360; i += 5)
        canvas.LineTo(float(r * Cos(i)), float(r * Sin(i)), kGrid);
}

}  // namespace

ChartStar ReadChartLine(const QString& line)
{
    ChartStar s;
    s.CsText1 = vb::Mid(line, 1, 4);
    s.CsText2 = vb::Mid(line, 5, 5);
    s.CsText3 = vb::Mid(line, 11, 33);
    s.CsText4 = vb::Mid(line, 45, 5);
    const QString mag = vb::Mid(line, 50, 8);
    s.CsMag = float(vb::Val(vb::Left(mag, int(mag.size()) - 4)));
    s.CsText5 = vb::Mid(line, 59, 6);

    const QStringList ra = vb::Split(vb::Mid(line, 66, 8), QStringLiteral("h"));
    const QStringList minutes = vb::Split(vb::At(ra, 1), QStringLiteral("m"));
    // Hours, minutes and seconds become degrees at 15 to the hour: 06h45m09 gives 90 + 11.25 +
    // 0.0375 = 101.2875.
    s.CsRA = float(15 * vb::Val(vb::At(ra, 0)) + 15 * vb::Val(vb::At(minutes, 0)) / 60 +
                   15 * vb::Val(vb::At(minutes, 1)) / 3600);
    const QStringList dec = vb::Split(vb::Mid(line, 75, 4), QStringLiteral("ш"));
    s.CsDec = float(vb::Val(vb::At(dec, 0)) + vb::Val(vb::At(dec, 1)) / 60);
    return s;
}

std::vector<ChartStar> ReadCatalogue(const QString& path)
{
    std::vector<ChartStar> stars(1);
    vb::InputFile file(path);
    while (!file.Eof()) {
        stars.back() = ReadChartLine(file.LineInput());
        // A blank entry is kept at the end, so three lines give four entries and an empty file
        // gives one. DrawChart stops one short for this reason.
        stars.emplace_back();
    }
    return stars;
}

gdi::HRGN MakeChartMask()
{
    const gdi::HRGN square = gdi::CreateRectRgn(0, 0, kChartPixels, kChartPixels);
    const gdi::HRGN circle = gdi::CreateEllipticRgn(0, 0, kChartPixels, kChartPixels);
    // CombineRgn needs an existing region to write into; the shape given here is replaced. The
    // caller owns the result and must delete it.
    const gdi::HRGN mask = gdi::CreateRectRgn(0, 0, kChartPixels, kChartPixels);
    gdi::CombineRgn(mask, square, circle, gdi::RGN_XOR);
    // Only the corners are kept.
    gdi::DeleteObject(square);
    gdi::DeleteObject(circle);
    return mask;
}

void DrawChart(gdi::Canvas& canvas, const std::vector<ChartStar>& stars, gdi::HRGN mask, float& ChartTurn)
{
    canvas.Cls();
    canvas.Scale(-1, 1, 1, -1);
    ChartTurn += 1;
    const double sT = Sin(ChartTurn), cT = Cos(ChartTurn);

    for (int d = 0; d <= 90; d += 15)
        Ring(canvas, Cos(d));
    const double inner = Cos(75);
    for (int i = 0; i <= 360; i += 10)
        canvas.Line(float(inner * Cos(i)), float(inner * Sin(i)), float(Cos(i)), float(Sin(i)), kGrid);

    // The stars turn about the pole, which stands at (0, g) above the centre.
    const double g = Cos(kLatitude);
    for (size_t k = 0; k + 1 < stars.size(); ++k) {
        const ChartStar& s = stars[k];
        if (s.CsMag > 9)
            continue;
        // The factor 1 + g makes the circle of declination 0 just reach the chart's lowest point:
        // with g about 0.68, that is 0.68 - 1.68 = -1. Near declination 90 the cosine shrinks the
        // circle to the pole itself.
        const double x = (1 + g) * Cos(s.CsRA), y = (1 + g) * Sin(s.CsRA);
        const double px = cT * x - sT * y, py = sT * x + cT * y;
        const double c = Cos(s.CsDec);
        canvas.PSet(float(c * px), float(g + c * py), kWhite);
    }

    // Stars can fall outside the circle, so the corners are painted after them; this may touch the
    // rim, which is then drawn again.
    gdi::PaintRgn(canvas.hDC(), mask);
    Ring(canvas, 1);
}

}  // namespace starchart
