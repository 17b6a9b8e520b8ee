// The star plug-ins' drawing on their delivered star files: DrawStars of the 1199 stars of
// data1.txt at the planetarium's 400 x 400 (every button press and every mouse move of a drag
// runs it), with and without the names, and one press of the chart's "Время ++" over data3.txt.
#include "plugins/starchart/chart.h"
#include "plugins/starfield/space.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

const QString kPlugins = QStringLiteral(ATLAS_SOURCE_DIR "/data/Plugins/");

void DrawStars(benchmark::State& state, bool names)
{
    starfield::Stars stars;
    starfield::ReadStars(kPlugins + "data1.txt", stars);
    gdi::Canvas canvas(400, 400);
    canvas.SetBackColor(gdi::RGB(0, 0, 0));
    canvas.SetForeColor(gdi::RGB(255, 255, 255));
    starfield::SetView(canvas, starfield::kStartHalf);
    starfield::ViewAngles angles{12.0, 30.0, 45};
    for (auto _ : state) {
        angles.AngC += 0.4f;  // as a drag turns it
        starfield::DrawStars(canvas, stars, angles, {true, true, names});
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}
BENCHMARK_CAPTURE(DrawStars, Stars1199, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawStars, Stars1199WithNames, true)->Unit(benchmark::kMicrosecond);

void ChartPress(benchmark::State& state)
{
    const std::vector<starchart::ChartStar> stars = starchart::ReadCatalogue(kPlugins + "data3.txt");
    gdi::Canvas canvas(starchart::kChartPixels, starchart::kChartPixels);
    canvas.SetBackColor(gdi::RGB(0, 32, 106));
    canvas.SetFillColor(gdi::RGB(0, 32, 106));
    canvas.SetFillStyle(0);
    const gdi::HRGN mask = starchart::MakeChartMask();
    float turn = 0;
    for (auto _ : state) {
        starchart::DrawChart(canvas, stars, mask, turn);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
    state.counters["stars"] = double(stars.size() - 1);
}
BENCHMARK(ChartPress)->Unit(benchmark::kMicrosecond);

void ReadStarFile(benchmark::State& state)
{
    starfield::Stars stars;
    for (auto _ : state)
        starfield::ReadStars(kPlugins + "data1.txt", stars);
}
BENCHMARK(ReadStarFile)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);  // the names' font needs a GUI application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
