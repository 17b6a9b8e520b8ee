// The map's region pass at 654 x 485: our GDI Polygon against QPainter's drawPolygon on the same
// polygons, and a bare clear of the canvas. The polygons are the world map's Data.txt when the
// program folder's data has it, else a synthetic map of the same order of size; and a denser
// stress case. Also one frame of the cloud cross-fade beside QPainter's, and the labels' text.
#include "platform/gdi/canvas.h"
#include "platform/gdi/region.h"
#include "platform/shell/cloudfader.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QStringList>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 654;
constexpr int kHeight = 485;

struct Ring : std::vector<gdi::POINT> {
    bool river = false;  // drawn as an open line, not filled
};

// The regions of a Data.txt: "NEW=", "NEXT" and "END" close a polygon; points are x#y at 1.2 times
// the base scale; codes that begin with "REKI" are rivers.
std::vector<Ring> ReadDataTxt(const QString& path)
{
    std::vector<Ring> rings;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return rings;
    Ring current;
    bool river = false;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (line.startsWith("NEW") || line.startsWith("NEXT") || line.startsWith("END")) {
            if (current.size() >= 2)
                rings.push_back(current);
            current.clear();
            if (line.startsWith("NEW"))
                river = line.startsWith("NEW=REKI");
            current.river = river;
            continue;
        }
        const int hash = line.indexOf('#');
        if (hash < 0)
            continue;
        const double x = line.left(hash).toDouble() / 1.2, y = line.mid(hash + 1).toDouble() / 1.2;
        current.push_back({int(std::nearbyint(x)), int(std::nearbyint(y))});
    }
    return rings;
}

// A world-like map: eight continents, each on two sea bands of depth, with long smooth
// coasts, and a scatter of small islands. About 2,000 rings, 30,000 points and 2.3 canvases of
// fill, the order of Natural Earth's 50m land with its shelves.
std::vector<Ring> WorldLikeMap()
{
    std::mt19937 rng(1421);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<Ring> rings;
    auto shape = [&](double cx, double cy, double r, int n, double rough) {
        Ring ring;
        const double p1 = u(rng) * 6.3, p2 = u(rng) * 6.3, p3 = u(rng) * 6.3;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            const double rr = r * (1 + 0.3 * std::sin(2 * a + p1) + 0.15 * std::sin(5 * a + p2) +
                                   0.08 * std::sin(11 * a + p3) + rough * (u(rng) - 0.5));
            ring.push_back({int(std::lround(cx + rr * std::cos(a))), int(std::lround(cy + rr * std::sin(a) * 0.8))});
        }
        rings.push_back(ring);
    };
    for (int i = 0; i < 8; ++i) {
        const double cx = u(rng) * kWidth, cy = 60 + u(rng) * 365, r = 50 + 60 * u(rng);
        shape(cx, cy, r * 1.5, 400, 0.04);
        shape(cx, cy, r * 1.2, 400, 0.04);
        shape(cx, cy, r, 1200, 0.06);
    }
    for (int i = 0; i < 1976; ++i)
        shape(u(rng) * kWidth, u(rng) * kHeight, 1 + 10 * std::pow(u(rng), 3), 4 + int(8 * u(rng)), 0.3);
    return rings;
}

// A stress case: 2,000 jagged blobs, 20 of them large, filling seven canvases' worth of pixels.
std::vector<Ring> DenseBlobs()
{
    std::mt19937 rng(1421);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<Ring> rings;
    auto blob = [&](double cx, double cy, double r, int n) {
        Ring ring;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            const double rr = r * (0.6 + 0.4 * u(rng));
            ring.push_back({int(std::lround(cx + rr * std::cos(a))), int(std::lround(cy + rr * std::sin(a)))});
        }
        rings.push_back(ring);
    };
    for (int i = 0; i < 20; ++i)
        blob(u(rng) * kWidth, u(rng) * kHeight, 100 + 150 * u(rng), 200);
    for (int i = 0; i < 1980; ++i)
        blob(u(rng) * kWidth, u(rng) * kHeight, 2 + 28 * std::pow(u(rng), 2), 3 + int(20 * u(rng)));
    return rings;
}

// Argument 0: the world map's Data.txt when the data folder has it, else the world-like map;
// argument 1: the dense blobs.
const std::vector<Ring>& Map(int which)
{
    static const std::vector<Ring> world = [] {
        auto fromData = ReadDataTxt(QStringLiteral(ATLAS_SOURCE_DIR) + QStringLiteral("/data/Karta/КартаМира/Data.txt"));
        return fromData.empty() ? WorldLikeMap() : fromData;
    }();
    static const std::vector<Ring> dense = DenseBlobs();
    return which == 1 ? dense : world;
}

void Count(benchmark::State& state, const std::vector<Ring>& map)
{
    size_t points = 0;
    for (const Ring& r : map)
        points += r.size();
    state.counters["polygons"] = double(map.size());
    state.counters["points"] = double(points);
}

void PolygonPass(benchmark::State& state, bool outline)
{
    const std::vector<Ring>& map = Map(int(state.range(0)));
    gdi::Canvas canvas(kWidth, kHeight);
    canvas.SetFillStyle(0);
    canvas.SetForeColor(gdi::RGB(0, 128, 0));
    canvas.SetDrawStyle(outline ? gdi::PS_SOLID : gdi::PS_NULL);
    const gdi::HDC hdc = canvas.hDC();
    for (auto _ : state) {
        canvas.SetBackColor(gdi::RGB(120, 181, 254));
        int i = 0;
        for (const Ring& r : map) {
            if (r.river) {
                gdi::MoveToEx(hdc, r[0].x, r[0].y);
                for (size_t k = 1; k < r.size(); ++k)
                    gdi::LineTo(hdc, r[k].x, r[k].y);
                continue;
            }
            canvas.SetFillColor(++i % 2 ? gdi::RGB(0, 192, 0) : gdi::RGB(80, 158, 254));
            gdi::Polygon(hdc, r.data(), int(r.size()));
        }
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
    Count(state, map);
}

void BM_GdiPolygon_FillOnly(benchmark::State& state) { PolygonPass(state, false); }
void BM_GdiPolygon_FillAndOutline(benchmark::State& state) { PolygonPass(state, true); }

void QPainterPass(benchmark::State& state, bool antialiased)
{
    const std::vector<Ring>& map = Map(int(state.range(0)));
    std::vector<std::pair<QPolygon, bool>> polys;
    for (const Ring& r : map) {
        QPolygon p;
        for (const gdi::POINT& pt : r)
            p << QPoint(pt.x, pt.y);
        polys.emplace_back(p, r.river);
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(QColor(254, 181, 120));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, antialiased);
        p.setPen(Qt::NoPen);
        int i = 0;
        for (const auto& [poly, river] : polys) {
            if (river) {
                p.setPen(QColor(200, 60, 60));
                p.drawPolyline(poly);
                p.setPen(Qt::NoPen);
                continue;
            }
            p.setBrush(++i % 2 ? QColor(0, 192, 0) : QColor(254, 158, 80));
            p.drawPolygon(poly, Qt::OddEvenFill);
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    Count(state, map);
}

void BM_QPainter_Aliased(benchmark::State& state) { QPainterPass(state, false); }
void BM_QPainter_Antialiased(benchmark::State& state) { QPainterPass(state, true); }

void BM_CanvasClear(benchmark::State& state)
{
    gdi::Canvas canvas(kWidth, kHeight);
    for (auto _ : state) {
        canvas.SetBackColor(gdi::RGB(120, 181, 254));
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

// Opening a map makes one region per polygon.
void BM_CreatePolygonRgn_All(benchmark::State& state)
{
    const std::vector<Ring>& map = Map(int(state.range(0)));
    std::vector<gdi::HRGN> handles;
    for (auto _ : state) {
        for (const Ring& r : map)
            handles.push_back(gdi::CreatePolygonRgn(r.data(), int(r.size()), gdi::ALTERNATE));
        state.PauseTiming();
        for (gdi::HRGN h : handles)
            gdi::DeleteObject(h);
        handles.clear();
        state.ResumeTiming();
    }
    Count(state, map);
}

// A right click tests the point against every region.
void BM_PtInRegion_AllRegions(benchmark::State& state)
{
    const std::vector<Ring>& map = Map(int(state.range(0)));
    std::vector<gdi::HRGN> handles;
    for (const Ring& r : map)
        handles.push_back(gdi::CreatePolygonRgn(r.data(), int(r.size()), gdi::ALTERNATE));
    int x = 0;
    for (auto _ : state) {
        int hits = 0;
        x = (x + 37) % kWidth;
        for (gdi::HRGN h : handles)
            hits += gdi::PtInRegion(h, x, 240);
        benchmark::DoNotOptimize(hits);
    }
    for (gdi::HRGN h : handles)
        gdi::DeleteObject(h);
    Count(state, map);
}

// The map's labels: one Print of a city name in the canvas's default font, and the TextWidth and
// TextHeight pair a balloon measures before it, cycling through names as a repaint does.
const QStringList& CityNames()
{
    static const QStringList names = {
        QStringLiteral("Москва"), QStringLiteral("Санкт-Петербург"), QStringLiteral("Париж"),
        QStringLiteral("Лондон"), QStringLiteral("Нью-Йорк"),       QStringLiteral("Токио"),
        QStringLiteral("Пекин"),  QStringLiteral("Рим"),            QStringLiteral("Каир"),
        QStringLiteral("Сидней"), QStringLiteral("Рио-де-Жанейро"), QStringLiteral("Дели"),
        QStringLiteral("30"),     QStringLiteral("60"),             QStringLiteral("150"),
        QStringLiteral("Владивосток"),
    };
    return names;
}

void BM_CanvasPrint(benchmark::State& state)
{
    gdi::Canvas canvas(kWidth, kHeight);
    canvas.SetForeColor(gdi::RGB(0, 0, 0));
    const QStringList& names = CityNames();
    int i = 0;
    for (auto _ : state) {
        canvas.SetCurrentX(float(17 * i % 600));
        canvas.SetCurrentY(float(29 * i % 460));
        canvas.Print(names[i % names.size()]);
        ++i;
    }
    benchmark::DoNotOptimize(canvas.Image().constBits());
}

void BM_CanvasTextWidthHeight(benchmark::State& state)
{
    gdi::Canvas canvas(kWidth, kHeight);
    const QStringList& names = CityNames();
    int i = 0;
    for (auto _ : state) {
        const QString& name = names[i++ % names.size()];
        benchmark::DoNotOptimize(canvas.TextWidth(name) + canvas.TextHeight(name));
    }
}

// One frame of the cloud animation alone: the cross-fade of two cloud pictures of the map's size
// blended onto the map's canvas, beside QPainter drawing the same two pictures onto an image, the
// second at the step's opacity.
std::pair<QImage, QImage> CloudPair()
{
    const QString folder = QStringLiteral(ATLAS_SOURCE_DIR "/data/Oblaka/");
    return {QImage(folder + QStringLiteral("4.bmp")).convertToFormat(QImage::Format_RGB32),
            QImage(folder + QStringLiteral("5.bmp")).convertToFormat(QImage::Format_RGB32)};
}

void BM_CloudFrame(benchmark::State& state)
{
    const auto [from, to] = CloudPair();
    shell::CloudFader fader;
    fader.StartFade(gdi::Picture(from), gdi::Picture(to));
    gdi::Canvas canvas(from.width(), from.height());
    int alpha = 0;
    for (auto _ : state) {
        fader.DrawKadr(canvas.hDC(), canvas.PixelWidth(), canvas.PixelHeight(), alpha);
        alpha = (alpha + 10) % 260;
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

void BM_QPainterCrossFadeFrame(benchmark::State& state)
{
    const auto [from, to] = CloudPair();
    QImage canvas(from.size(), QImage::Format_RGB32);
    int alpha = 0;
    for (auto _ : state) {
        QPainter p(&canvas);
        p.drawImage(0, 0, from);
        p.setOpacity(alpha / 255.0);
        p.drawImage(0, 0, to);
        p.end();
        alpha = (alpha + 10) % 260;
        benchmark::DoNotOptimize(canvas.constBits());
    }
}

}  // namespace

BENCHMARK(BM_CloudFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QPainterCrossFadeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GdiPolygon_FillOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GdiPolygon_FillAndOutline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainter_Aliased)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainter_Antialiased)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasClear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasPrint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasTextWidthHeight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreatePolygonRgn_All)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PtInRegion_AllRegions)->Arg(0)->Unit(benchmark::kMicrosecond);

// Text needs the application's font database.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
