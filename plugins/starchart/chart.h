#pragma once
// The star chart's work: the fixed-column catalogue data3.txt, the mask of the picture's
// corners, and the drawing of one press of "Время ++" (grid, stars turned about the pole,
// mask, horizon).
#include "platform/gdi/canvas.h"
#include "platform/gdi/types.h"

#include <QString>
#include <vector>

namespace starchart {

inline constexpr int kChartPixels = 450;

struct ChartStar {
    QString CsText1, CsText2, CsText3, CsText4;
    float CsMag = 0;
    QString CsText5;
    float CsRA = 0;   // degrees
    float CsDec = 0;  // degrees
};

// One catalogue line: 5 when it is shorter than 53 characters, 9 when its right ascension
// lacks "h" or "m" or its declination "ш".
ChartStar ReadChartLine(const QString& line);
// The whole catalogue, with the empty spare element at its end: 53 when it is missing.
std::vector<ChartStar> ReadCatalogue(const QString& path);

// The corners of the picture outside its inscribed circle.
gdi::HRGN MakeChartMask();

// One press: ChartTurn goes up by a degree and the chart is drawn afresh.
void DrawChart(gdi::Canvas& canvas, const std::vector<ChartStar>& stars, gdi::HRGN mask, float& ChartTurn);

}  // namespace starchart
