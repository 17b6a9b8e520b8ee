// A full map repaint of the delivered world map at Zoom 1, 2 and 4, with every overlay, the labels
// and the Sun, and its region pass alone, beside references at the same size: filling a bare canvas; the regions drawn by a
// plain antialiased QPainter loop scaled by the painter; and the region pass drawn by QPainter
// as a Qt developer would write it first, the same fills, outlines and river lines at the same
// pixel positions, aliased and antialiased. Last, the map window's repaint as the program runs
// it (the toggles from the control panel's movie, the canvas shown on the screen), warm and as
// the first repaint after the map is opened; one whole cloud animation of the side panel beside
// its QPainter peer and 520 ordinary repaints.
#include "core/form2.h"
#include "core/form3.h"
#include "core/modul1_karta.h"
#include "core/region_code.h"
#include "core/transforms.h"
#include "platform/gdi/text.h"
#include "platform/win/form.h"
#include "shell/form1.h"
#include "shell/form10.h"
#include "shell/form6.h"
#include "tools/snapshot/world_map.h"
#include "tools/snapshot/world_map_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include "platform/win/application.h"
#include <QPainter>
#include <QFile>
#include <QPolygon>
#include <QTemporaryDir>
#include <QWidget>

namespace {

constexpr int kWidth = 654;
constexpr int kHeight = 485;

const worldmap::Pictures& Opened()
{
    static const worldmap::Pictures pictures = [] {
        const QString data = QStringLiteral(ATLAS_SOURCE_DIR "/data");
        worldmap::Open(data);
        return worldmap::Pictures(data);
    }();
    return pictures;
}

// Zoomed in on the middle of the map.
void View(double zoom)
{
    Модуль1::Zoom = float(zoom);
    Модуль1::ScrollX = zoom == 1 ? 0.f : kWidth / 2.f;
    Модуль1::ScrollY = zoom == 1 ? 0.f : kHeight / 2.f;
}

void Counters(benchmark::State& state)
{
    size_t points = 0;
    for (const Модуль1::RegionRec& r : Модуль1::MasRegion)
        points += r.RegPoints.size();
    state.counters["regions"] = double(Модуль1::MasRegion.size() - 1);
    state.counters["points"] = double(points);
    state.counters["cities"] = double(Модуль1::MasGorMira.size());
}

// The second argument 0 switches every toggle off: the region pass alone, the like of the
// QPainter region pass below.
void BM_ReDrawKarta(benchmark::State& state)
{
    const worldmap::Pictures& pictures = Opened();
    gdi::Canvas canvas(kWidth, kHeight);
    worldmap::SetUpCanvas(canvas);
    Модуль1::KartaSurface surface;
    surface.canvas = &canvas;
    surface.pictures = pictures.Karta();
    if (state.range(1) != 0)
        surface.variable = worldmap::AllOn;
    else
        surface.variable = [](const QString&) { return QStringLiteral("0"); };
    View(state.range(0) / 2.0);
    for (auto _ : state) {
        Модуль1::PaintKarta(surface);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
    Counters(state);
}

void BM_BareCanvasFill(benchmark::State& state)
{
    gdi::Canvas canvas(kWidth, kHeight);
    for (auto _ : state) {
        canvas.SetBackColor(gdi::RGB(120, 181, 254));
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

void BM_QPainterRegionsAntialiased(benchmark::State& state)
{
    Opened();
    View(state.range(0) / 2.0);
    std::vector<QPolygon> polygons;
    std::vector<bool> rivers;
    for (size_t i = 1; i < Модуль1::MasRegion.size(); ++i) {
        const Модуль1::RegionRec& r = Модуль1::MasRegion[i];
        QPolygon p;
        for (size_t j = 0; j + 1 < r.RegPoints.size(); ++j)
            p << QPoint(r.RegPoints[j].PX, r.RegPoints[j].PY);
        polygons.push_back(p);
        rivers.push_back(r.RegKod.startsWith(QLatin1String("REKI")));
    }
    const double zoom = Модуль1::Zoom;
    const double dx = Модуль1::ShiftX(), dy = Модуль1::ShiftY();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(QColor(120, 181, 254));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-dx, -dy);
        p.scale(zoom, zoom);
        for (size_t i = 0; i < polygons.size(); ++i) {
            if (rivers[i]) {
                p.setPen(QColor(60, 60, 200));
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(polygons[i]);
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0, 192, 0));
                p.drawPolygon(polygons[i], Qt::OddEvenFill);
            }
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    Counters(state);
}

QColor SeaFill(const QString& code)
{
    const QStringView depth = Модуль1::DepthClass(code);
    if (depth == u"1")
        return QColor(80, 158, 254);
    if (depth == u"2")
        return QColor(120, 181, 254);
    if (depth == u"3" || depth == u"9")
        return QColor(170, 204, 255);
    if (depth == u"4")
        return QColor(198, 221, 255);
    return QColor(0, 192, 0);
}

// The region pass with QPainter: each region's points through the program's region transform,
// land filled and outlined in a one-pixel pen, sea filled without an outline (class 9 with one),
// rivers as one-pixel polylines. The second argument switches antialiasing on.
void BM_QPainterRegionPass(benchmark::State& state)
{
    Opened();
    View(state.range(0) / 2.0);
    const bool antialiased = state.range(1) != 0;
    struct Shape {
        bool river = false, outlined = true;
        QColor fill;
    };
    std::vector<Shape> shapes;
    for (size_t i = 1; i < Модуль1::MasRegion.size(); ++i) {
        const QString& code = Модуль1::MasRegion[i].RegKod;
        Shape s;
        s.river = Модуль1::CodeBegins(code, "REKI");
        const bool sea = Модуль1::CodeBegins(code, "OKEAN");
        s.outlined = !sea || Модуль1::DepthClass(code) == u"9";
        s.fill = sea ? SeaFill(code) : QColor(0, 192, 0);
        shapes.push_back(s);
    }
    std::vector<Модуль1::PointRec> points;
    QPolygon polygon;
    const QPen land(QColor(0, 128, 0), 0), river(QColor(60, 60, 200), 0);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(QColor(120, 181, 254));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, antialiased);
        for (size_t i = 0; i < shapes.size(); ++i) {
            const std::vector<Модуль1::PointRec>& from = Модуль1::MasRegion[i + 1].RegPoints;
            points.resize(from.size());
            Модуль1::TransformPoints(from, points);
            // The last stored point is the spare slot that GDI is not given.
            const int n = int(points.size()) - 1;
            if (n < 1)
                continue;
            polygon.resize(n);
            for (int j = 0; j < n; ++j)
                polygon[j] = QPoint(points[j].PX, points[j].PY);
            const Shape& s = shapes[i];
            if (s.river) {
                p.setPen(river);
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(polygon);
            } else {
                p.setPen(s.outlined ? land : QPen(Qt::NoPen));
                p.setBrush(s.fill);
                p.drawPolygon(polygon, Qt::OddEvenFill);
            }
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    Counters(state);
}

// The program's start-up and the chooser's double click on the world map, once: the main window
// with the control panel and the map window is on the (offscreen) screen.
Form3& ProgramMap()
{
    static Form3* map = [] {
        Opened();
        worldmap::OpenThroughChooser();
        return &win::DefaultInstance<Form3>();
    }();
    return *map;
}

// What the repaint timer does: ReDrawKarta, then the map window shows the new picture.
void RepaintAndShow(Form3& map)
{
    Модуль1::ReDrawKarta();
    map.Picture1.repaint();
}

void BM_MapWindowRepaint(benchmark::State& state)
{
    Form3& map = ProgramMap();
    View(state.range(0) / 2.0);
    RepaintAndShow(map);
    for (auto _ : state)
        RepaintAndShow(map);
    Counters(state);
}

// The first repaint after the map is opened: the regions and places read again as the chooser
// reads them, and the kept ink of the label fonts dropped, as in a program just started.
void BM_MapWindowFirstRepaint(benchmark::State& state)
{
    Form3& map = ProgramMap();
    View(1);
    const QString folder = Модуль1::KartaFolder() + QStringLiteral("КартаМира\\");
    for (auto _ : state) {
        state.PauseTiming();
        Модуль1::FreeRegions();
        Модуль1::LoadRegions(folder + QStringLiteral("Data.txt"));
        Модуль1::LoadListGor(Модуль1::KartaHead.KListGor);
        Модуль1::MasRegionZ.clear();
        gdi::detail::ForgetInk();
        state.ResumeTiming();
        RepaintAndShow(map);
    }
    Counters(state);
}

// One whole cloud animation from the side panel: 20 cross-fades of 26 frames, each a map
// repaint with the fader's frame and a turn of the event loop, as the program plays it.
// The argument 0 switches the control panel's overlays, labels and Sun off for the run, so that
// each frame holds only what its QPainter peer paints.
void BM_CloudAnimation(benchmark::State& state)
{
    ProgramMap();
    View(1);
    Form10& panel = win::DefaultInstance<Form10>();
    flash::ShockwaveFlash& toggles = win::DefaultInstance<Form2>().ShockwaveFlash1;
    std::vector<std::pair<QString, QString>> kept;
    if (state.range(0) == 0)
        for (int n = 0; n <= 10; ++n) {
            const QString path = QStringLiteral("/:m_kn%1").arg(n);
            kept.emplace_back(path, toggles.GetVariable(path));
            toggles.SetVariable(path, QStringLiteral("0"));
        }
    for (auto _ : state)
        panel.Command7_Click();
    for (const auto& [path, value] : kept)
        toggles.SetVariable(path, value);
    state.counters["repaints"] = 520;
}

// The peer of the animation: the same 21 cloud pictures cross-faded as a Qt program would, a
// widget of the map's size that paints the previous picture and the next one over it at the
// step's opacity; each of the 520 frames is a repaint of the widget and a turn of the event loop.
class CrossFadeView : public QWidget {
public:
    const QImage* from = nullptr;
    const QImage* to = nullptr;
    int alpha = 0;
    int painted = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++painted;
        QPainter p(this);
        p.drawImage(0, 0, *from);
        p.setOpacity(alpha / 255.0);
        p.drawImage(0, 0, *to);
    }
};

void BM_QPainterCrossFade(benchmark::State& state)
{
    ProgramMap();
    std::vector<QImage> pictures;
    for (int i = 0; i <= 20; ++i)
        pictures.push_back(QImage(QStringLiteral(ATLAS_SOURCE_DIR "/data/Oblaka/%1.bmp").arg(i))
                               .convertToFormat(QImage::Format_RGB32));
    CrossFadeView view;
    view.from = view.to = &pictures[0];
    view.setAttribute(Qt::WA_OpaquePaintEvent);
    view.resize(pictures[0].size());
    view.show();
    QApplication::processEvents();
    for (auto _ : state)
        for (size_t i = 1; i <= 20; ++i) {
            view.from = &pictures[i - 1];
            view.to = &pictures[i];
            for (int alpha = 0; alpha <= 255; alpha += 10) {
                view.alpha = alpha;
                view.repaint();
                win::DoEvents();
            }
        }
    state.counters["repaints"] = 520;
    state.counters["painted"] = double(view.painted) / double(state.iterations());
}

// For scale: 520 ordinary repaints of the map window at Zoom 1, each with its turn of the event
// loop, as the animation gives them.
void BM_MapWindowRepaints520(benchmark::State& state)
{
    ProgramMap();
    View(1);
    for (auto _ : state)
        for (int i = 0; i < 520; ++i) {
            Модуль1::ReDrawKarta();
            win::DoEvents();
        }
    state.counters["repaints"] = 520;
}

}  // namespace

// The argument is twice the zoom.
BENCHMARK(BM_ReDrawKarta)
    ->ArgsProduct({{2, 4, 8}, {1, 0}})
    ->ArgNames({"zoom2", "overlays"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareCanvasFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterRegionsAntialiased)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterRegionPass)
    ->ArgsProduct({{2, 4, 8}, {0, 1}})
    ->ArgNames({"zoom2", "aa"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapWindowRepaint)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapWindowFirstRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloudAnimation)->ArgName("overlays")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterCrossFade)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapWindowRepaints520)->Unit(benchmark::kMillisecond);

// The offscreen screen of 1280 x 1024, the test desktop's: on the platform's default 800 x 800 the
// side panel and the clock would lie over the map window, as they never do on a screen the
// program supports, and Qt would show the map through that clip at several times the cost.
int main(int argc, char** argv)
{
    QTemporaryDir config;
    const QString screen = config.filePath(QStringLiteral("screen.json"));
    QFile file(screen);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1280, "height": 1024,
                       "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screen.toLocal8Bit());
    win::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
