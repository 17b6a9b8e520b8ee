// The map window: its layout from the skin's sizes, the scroll bars and the transforms from the
// picture to degrees and to base-scale pixels.
#include "tests/core/map_tools.h"
#include "tests/support/vb_error.h"

#include <QResizeEvent>

using namespace kartatest;
using Модуль1::Zoom;

namespace {

using MapWindow = MapTools;

// The window's size in pixels for a skin's caption C and borders: the map picture, the
// horizontal bar (17) and the status strip (30) stacked, the vertical bar (17) beside.
QSize Expected(int caption, int border) { return {border + 654 + 17 + border, caption + 485 + 17 + 30 + border}; }

}  // namespace

TEST_F(MapWindow, EachPlacesListLaysTheWindowOutWithTheSkinsSizesAfterWhatTheHookAlreadyDid)
{
    OPTIONS::OptSkinFile = folder.Path() + "\\Skins\\graphite.jss";  // caption 25, borders 5
    int before = 0;
    Модуль1::AfterListGorLoaded = [&] { ++before; };
    Модуль1::KartaHead.KName = "Атлантика";
    Form3& map = Loaded();
    // The load lays out with the design sizes, before the skin is set.
    EXPECT_EQ(map.size(), Expected(27, 7));

    ASSERT_TRUE(folder.WriteLines("Города.txt", {"1##Москва##55.75##37.62##3####1##"}));
    Модуль1::LoadListGor(folder.FilePath("Города.txt"));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(map.Height(), 15 * (25 + 485 + 17 + 30 + 5));
    EXPECT_EQ(map.size(), Expected(25, 5));
    EXPECT_EQ(map.windowTitle(), "Атлантика");
    EXPECT_EQ(map.Picture1.geometry(), QRect(5, 25, 654, 485));
    EXPECT_EQ(map.HScroll1.geometry(), QRect(5, 510, 654, 17));
    EXPECT_EQ(map.VScroll1.geometry(), QRect(659, 25, 17, 485));
    EXPECT_EQ(map.UserControl21.geometry(), QRect(5, 510, 654, 17));
    EXPECT_FALSE(map.UserControl21.Visible());
    EXPECT_EQ(map.UserControl21.Max(), 654);
    // The strip lies on the bottom border, right under the horizontal bar.
    EXPECT_EQ(map.Picture2.geometry(), QRect(1, 527, 1024, 30));
    EXPECT_EQ(map.JSBORDER2.y(), 557);
    EXPECT_EQ(map.pos(), QPoint(103, 2));  // 1550 and 30 twips

    // A window loaded again still follows the next list, and the hook's other step runs once.
    win::Unload<Form3>();
    win::testing::FlushUnloaded();
    Loaded().resize(300, 200);
    Модуль1::LoadListGor(folder.FilePath("Города.txt"));
    EXPECT_EQ(before, 2);
    EXPECT_EQ(Map().size(), Expected(25, 5));
}

TEST_F(MapWindow, ScrollBarsRunOverThePictureAndStepTwentyInTheTrack)
{
    Form3& map = Loaded();
    EXPECT_EQ(map.HScroll1.Min(), 0);
    EXPECT_EQ(map.HScroll1.Max(), 654);
    EXPECT_EQ(map.VScroll1.Min(), 0);
    EXPECT_EQ(map.VScroll1.Max(), 485);
    EXPECT_EQ(map.HScroll1.LargeChange(), 20);
    EXPECT_EQ(map.VScroll1.LargeChange(), 20);
}

TEST_F(MapWindow, ThumbDragScrollsAndRepaintsWhileArrowsAndTrackOnlyMoveTheBar)
{
    Form3& map = Loaded();
    Zoom = 2;
    map.УстонПрокрутки();
    for (win::ScrollBar* bar : {static_cast<win::ScrollBar*>(&map.HScroll1), static_cast<win::ScrollBar*>(&map.VScroll1)}) {
        Mark(map);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(bar->Value(), 21);
        EXPECT_EQ(Модуль1::ScrollX, 0);
        EXPECT_EQ(Модуль1::ScrollY, 0);
        EXPECT_FALSE(Repainted(map));
    }

    Mark(map);
    map.HScroll1.setSliderDown(true);
    map.HScroll1.setSliderPosition(100);
    map.HScroll1.setSliderDown(false);
    EXPECT_EQ(Модуль1::ScrollX, 100);
    EXPECT_TRUE(Repainted(map));
    Mark(map);
    map.VScroll1.setSliderDown(true);
    map.VScroll1.setSliderPosition(300);
    map.VScroll1.setSliderDown(false);
    EXPECT_EQ(Модуль1::ScrollY, 300);
    EXPECT_TRUE(Repainted(map));
    // Zoom 2 shifts the map by the scroll positions: the canvas's top left is base pixel (50, 150).
    EXPECT_EQ(map.BasePixel(0, 0).x, 50);
    EXPECT_EQ(map.BasePixel(0, 0).y, 150);
}

TEST_F(MapWindow, BarsAreEnabledOnlyAboveZoomOneAlsoAfterAResize)
{
    const struct {
        float zoom;
        bool enabled;
    } cases[] = {{1.1f, true}, {0.9f, false}, {1.0f, false}, {3.0f, true}};
    Form3& map = Loaded();
    for (const auto& c : cases) {
        Zoom = c.zoom;
        map.УстонПрокрутки();
        EXPECT_EQ(map.HScroll1.Enabled(), c.enabled) << c.zoom;
        EXPECT_EQ(map.VScroll1.Enabled(), c.enabled) << c.zoom;
    }
    Zoom = 1.1f;
    QResizeEvent resize(QSize(700, 600), map.size());
    QCoreApplication::sendEvent(&map, &resize);
    EXPECT_TRUE(map.HScroll1.Enabled());
    EXPECT_TRUE(map.VScroll1.Enabled());
}

TEST_F(MapWindow, ScreenToMapIsTheInverseOfTheMapToPixelTransform)
{
    Form3& map = Loaded();
    const struct {
        float zoom, scrollX, scrollY, x, y, lon, lat;
    } cases[] = {
        {1, 0, 0, 0, 0, -180, 90},
        {1, 0, 0, 327, 242.5f, 0, 0},
        {1, 200, 100, 654, 485, 180, -90},  // at Zoom 1 the scroll does not count
        {2, 654, 485, 0, 0, 0, 0},          // fully scrolled, the top left is the centre
        {0.9f, 100, 0, 0, 0, -173.8838f, 90},
    };
    for (const auto& c : cases) {
        Zoom = c.zoom;
        Модуль1::ScrollX = c.scrollX;
        Модуль1::ScrollY = c.scrollY;
        const Form3::MapPoint p = map.ScreenToMap(c.x, c.y);
        EXPECT_NEAR(p.lon, c.lon, 1e-3) << c.zoom << " " << c.x;
        EXPECT_NEAR(p.lat, c.lat, 1e-3) << c.zoom << " " << c.y;
    }
}

TEST_F(MapWindow, BasePixelsAreRoundedHalfToEven)
{
    Form3& map = Loaded();
    const struct {
        float zoom, scroll, x;
        int base;
    } cases[] = {{1, 0, 2.5f, 2}, {1, 0, 3.5f, 4}, {1, 300, 10, 10}, {2, 100, 50, 75}, {4, 10, 7, 9}};
    for (const auto& c : cases) {
        Zoom = c.zoom;
        Модуль1::ScrollX = Модуль1::ScrollY = c.scroll;
        EXPECT_EQ(map.BasePixel(c.x, c.x).x, c.base) << c.zoom << " " << c.x;
        EXPECT_EQ(map.BasePixel(c.x, c.x).y, c.base) << c.zoom << " " << c.x;
    }
}

TEST_F(MapWindow, ABoundThatIsNoNumberIsATypeMismatchInScreenToMap)
{
    Form3& map = Loaded();
    Модуль1::KartaHead.KY2 = "юг";
    EXPECT_EQ(testsupport::VbErrorOf([&] { map.ScreenToMap(1, 1); }), 13);
}

TEST_F(MapWindow, StatusStripShowsItsPictureAndTheReadOutsInWhite)
{
    Form3& map = Loaded();
    EXPECT_EQ(map.Picture2.Picture().Width(), 1024);
    EXPECT_EQ(map.Picture2.Picture().Height(), 30);
    const std::tuple<win::Label*, QString, QPoint> labels[] = {
        {&map.Label1, "Ш:", {9, 5}}, {&map.Label2, "Д:", {9, 17}}, {&map.Label4, "_", {535, 12}}};
    for (const auto& [label, caption, at] : labels) {
        EXPECT_EQ(label->Caption(), caption);
        EXPECT_EQ(label->pos(), at);
        EXPECT_EQ(label->ForeColor(), gdi::RGB(255, 255, 255));
        EXPECT_EQ(label->BackStyle(), 0);
    }
    EXPECT_EQ(map.Text1.geometry(), QRect(264, 8, 57, 19));
    // The drag pointer's picture is loaded, shown only while dragging.
    EXPECT_FALSE(map.Picture1.MouseIcon().IsEmpty());
    EXPECT_EQ(map.Picture1.MousePointer(), win::vbDefault);
}

TEST_F(MapWindow, TheHiddenSkinnedBarKeepsItsSavedLookAndTakesTheMapsRangeWithoutAnError)
{
    OPTIONS::OptSkinFile = folder.Path() + "\\Skins\\graphite.jss";
    Form3& map = Loaded();
    UserControl2& bar = map.UserControl21;
    EXPECT_EQ(bar.Orientation(), 0);
    EXPECT_EQ(bar.ThumbAlignment(), 4);
    EXPECT_EQ(bar.BackColor(), gdi::RGB(192, 192, 192));
    EXPECT_EQ(bar.picLeft.size(), QSize(16, 21));
    EXPECT_EQ(bar.picTHUMB.size(), QSize(21, 21));
    EXPECT_TRUE(bar.picLeft.Visible() && bar.picRight.Visible());
    EXPECT_EQ(bar.picRight.geometry().right(), 653) << "laid out along the map's width";
    ASSERT_TRUE(folder.WriteLines("Города.txt", {"1##Москва##55.75##37.62##3####1##"}));
    Модуль1::LoadListGor(folder.FilePath("Города.txt"));
    EXPECT_EQ(bar.Min(), 0);
    EXPECT_EQ(bar.Max(), 654);
    EXPECT_FALSE(bar.Visible());
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
}

TEST_F(MapWindow, TheLabelsTakeTheMapFontOfTheSettingsAndKeepTheirOwnWithoutOne)
{
    const struct {
        const char* name;
        int size;
        bool bold;
        const char* family;
        double points;
    } rows[] = {
        {"Times New Roman", 12, true, "Times New Roman", 12},
        {"Arial", 16, false, "Arial", 16},
        {"", 12, false, "MS Sans Serif", 8.25},     // no name: the canvas's own
        {"Arial", 0, false, "MS Sans Serif", 8.25},  // no size
        {"Arial", 30000, false, "Arial", 72},       // a size beyond any label's
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name + std::to_string(r.size));
        OPTIONS::OptFontName = QString::fromUtf8(r.name);
        OPTIONS::OptFontSize = vb::Integer(r.size);
        OPTIONS::OptFontBold = r.bold;
        win::Unload<Form3>();
        win::testing::FlushUnloaded();
        const gdi::Canvas& c = Loaded().Picture1.Canvas();
        EXPECT_EQ(c.FontName(), QString::fromUtf8(r.family));
        EXPECT_EQ(c.Font().pixelSize(), gdi::MakeFont(QString::fromUtf8(r.family), r.points).pixelSize());
        EXPECT_EQ(c.FontBold(), r.bold);
    }
    // The labels' width follows the font: the pick areas of the places with it.
    OPTIONS::OptFontName = "Arial";
    OPTIONS::OptFontSize = 8;
    Form3& map = Map();
    map.ApplyMapFont();
    const double small = map.Picture1.Canvas().TextWidth("Москва");
    OPTIONS::OptFontSize = 16;
    map.ApplyMapFont();
    EXPECT_GT(map.Picture1.Canvas().TextWidth("Москва"), 1.8 * small);
}
