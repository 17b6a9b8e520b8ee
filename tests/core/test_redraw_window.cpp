// The repaint of the map window: its canvas, its pictures, its timer and the top-level handler.
#include "tests/core/map_windows.h"
#include "tests/support/pixels.h"

#include "platform/vb/convert.h"
#include "platform/win/handles.h"
#include "platform/win/msgbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace kartatest;

namespace {

constexpr int kSea = gdi::RGB(120, 181, 254);
constexpr int kMarker = gdi::RGB(1, 2, 3);

using MapWindow = MapWindows;

int Corner(Form3& map) { return testsupport::PixelAt(map.Picture1.Canvas().Image(), 0, 0); }

// Runs the event loop until the map's corner shows the sea, at most ms milliseconds.
bool RepaintedWithin(Form3& map, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (Corner(map) == kSea)
            return true;
    }
    return false;
}

}  // namespace

TEST_F(MapWindow, LoadSizesTheCanvasSetsZoomToOneAndLoadsTheHiddenPictures)
{
    Модуль1::Zoom = 2;
    Form3& map = Map();
    EXPECT_EQ(Модуль1::Zoom, 1.0f);
    EXPECT_EQ(map.Picture1.Canvas().PixelWidth(), 654);
    EXPECT_EQ(map.Picture1.Canvas().PixelHeight(), 485);
    EXPECT_FALSE(map.HScroll1.Enabled());
    EXPECT_FALSE(map.VScroll1.Enabled());
    const std::pair<win::PictureBox*, QSize> pictures[] = {
        {&map.Pic_bgf_1, {21, 14}}, {&map.Pic_bgf_2, {14, 14}}, {&map.PicSol, {21, 19}}, {&map.PicSoll, {21, 19}}};
    for (const auto& [box, size] : pictures) {
        EXPECT_EQ(box->Canvas().Image().size(), size);
        EXPECT_FALSE(box->Visible());
    }
    // The Sun's mask is black exactly where the Sun is not white.
    const QImage& sun = map.PicSol.Canvas().Image();
    const QImage& mask = map.PicSoll.Canvas().Image();
    int inside = 0;
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 21; ++x) {
            const bool black = testsupport::PixelAt(mask, x, y) == 0;
            inside += black;
            EXPECT_EQ(testsupport::PixelAt(mask, x, y) == 0xFFFFFF, !black);
            EXPECT_EQ(testsupport::PixelAt(sun, x, y) != 0xFFFFFF, black) << x << "," << y;
        }
    EXPECT_GT(inside, 100);
}

TEST_F(MapWindow, RepaintDrawsOnTheMapCanvasWithThePanelsTogglesAndWritesTheZoom)
{
    Модуль1::MasGorMira.resize(1);
    Модуль1::MasGorMira[0].MirNadpis = "Рим";
    Модуль1::MasGorMira[0].MirAlways = true;
    Form2& panel = Panel();
    panel.ShockwaveFlash1.SetVariable("/:m_kn2", "1");
    Form3& map = Map();
    Модуль1::Zoom = 1.5f;
    Модуль1::ReDrawKarta();
    const QImage& image = map.Picture1.Canvas().Image();
    // At 1.5 the equator lies at 1.5 * 485 / 2, from the canvas edge 0 to 180 east.
    EXPECT_EQ(testsupport::PixelAt(image, 0, 364), 0);
    EXPECT_EQ(testsupport::PixelAt(image, 653, 364), 0);
    EXPECT_EQ(map.Text1.Text(), vb::CStr(1.5f));
}

TEST_F(MapWindow, TimerRepaintsUntilItIsStoppedAndTheWindowsUnloadStopsIt)
{
    Panel();
    Form3& map = Map();
    const qint32 hWnd = map.hWnd();
    Модуль1::StartTimerKarta(hWnd, 20);
    map.Picture1.Canvas().SetBackColor(kMarker);
    EXPECT_TRUE(RepaintedWithin(map, 2000));

    Модуль1::StopTimerKarta(hWnd);
    map.Picture1.Canvas().SetBackColor(kMarker);
    EXPECT_FALSE(RepaintedWithin(map, 100));

    // The load's own timer is stopped by the unload.
    Модуль1::StartTimerKarta(hWnd, 240000);
    win::Unload<Form3>();
    EXPECT_FALSE(win::KillTimer(hWnd, 0));
}

TEST_F(MapWindow, LoadStartsTheFourMinuteTimer)
{
    const qint32 hWnd = Map().hWnd();
    EXPECT_TRUE(win::KillTimer(hWnd, 0));
}

TEST_F(MapWindow, ABoundThatIsNoNumberIsShownByTheTopLevelHandlerAndTheProgramRunsOn)
{
    win::testing::Clear();
    Panel();
    Map();
    Модуль1::KartaHead.KY2 = "юг";
    EXPECT_FALSE(win::RunGuarded([] { Модуль1::ReDrawKarta(); }));
    EXPECT_EQ(ended, -1);
    ASSERT_FALSE(win::testing::MessageLog().isEmpty());
    EXPECT_TRUE(win::testing::MessageLog().back().prompt.startsWith("Ошибка выполнения '13'"));
}
