// The star plug-ins' files: data1.txt of the 3D views and data3.txt of the chart, split at 0x1E;
// what is read is drawn once.
#include "fuzz/harness.h"
#include "platform/gdi/region.h"
#include "plugins/starchart/chart.h"
#include "plugins/starfield/space.h"

void fuzz::One(const QByteArray& input)
{
    const QList<QByteArray> parts = Parts(input, 2);
    static gdi::Canvas canvas(200, 200);
    try {
        static starfield::Stars stars;
        starfield::ReadStars(Write(QStringLiteral("data1.txt"), parts[0]), stars);
        starfield::DrawStars(canvas, stars, {}, {});
    } catch (const vb::Error&) {
    }
    const std::vector<starchart::ChartStar> chart = starchart::ReadCatalogue(Write(QStringLiteral("data3.txt"), parts[1]));
    float turn = 0;
    starchart::DrawChart(canvas, chart, 0, turn);
}
