// The mouse tools of the map picture: place picking into the side panel's movie, the zoom
// rectangle and its rubber band, the ruler, drag-pan with its sound, and the read-out.
#include "tests/core/map_tools.h"
#include "tests/support/mouse.h"

using namespace kartatest;
using Модуль1::GorodRec;
using Модуль1::Zoom;

namespace {

constexpr vb::Integer kLeft = 1, kRight = 2;
constexpr int kSea = gdi::RGB(120, 181, 254);
const QString kWint = "/wint";

using MouseTools = MapTools;

GorodRec Place(const QString& name, float lon, float lat, const QString& temper = QString())
{
    GorodRec g;
    g.GorName = name;
    g.GorLon = lon;
    g.GorLat = lat;
    g.GorTemper = temper;
    return g;
}

// The picture point of a place at Zoom 1 with world bounds.
QPointF PointOf(float lon, float lat) { return {327 + 654 * lon / 360.0, 242.5 - 485 * lat / 180.0}; }

int Pixel(Form3& map, int x, int y) { return testsupport::PixelAt(map.Picture1.Canvas().Image(), x, y); }

}  // namespace

TEST_F(MouseTools, ALeftPressOnAPlaceSelectsItAndShowsItsNameAndWeatherInThePlaceWindow)
{
    Модуль1::MasTemper = {
        {"Лондон", 2, 8}, {"Москва", -10, -4}, {"Санкт-Петербург", -8, -3}, {"Санкт-Петербург ", -9, -2}};
    const struct {
        GorodRec place;
        QString text;
    } cases[] = {
        {Place("Москва", 37.62f, 55.75f, "1"), "Москва<br>-10...-4"},
        // Without its own row: the last row whose city holds the name, or lies in it.
        {Place("Санкт", 30.3f, 59.9f), "Санкт<br>-9...-2 *"},
        {Place("Лондон-Сити", -0.1f, 51.5f), "Лондон-Сити<br>2...8 *"},
        {Place("Рим", 12.5f, 41.9f, "200"), "Рим<br>свединия отсут."},
        // A name from the file is text, never markup of the page.
        {Place("<img src=\"/tmp/x.png\">", 12.5f, 41.9f, "200"), "&lt;img src=&quot;/tmp/x.png&quot;&gt;<br>свединия отсут."},
        {Place("<a href=x>Рим</a> & Ко", 12.5f, 41.9f, "200"), "&lt;a href=x&gt;Рим&lt;/a&gt; &amp; Ко<br>свединия отсут."},
    };
    Form3& map = Loaded();
    for (const auto& c : cases) {
        Модуль1::MasGor = {Place("Париж", -120, -40), c.place};
        Модуль1::SelGor = -1;
        const QPointF at = PointOf(c.place.GorLon, c.place.GorLat);
        map.Picture1_MouseDown(kLeft, 0, float(at.x() + 15), float(at.y() + 10));
        EXPECT_EQ(Модуль1::SelGor, 1) << c.text.toStdString();
        EXPECT_EQ(info.TCurrentFrame(kWint), 2);
        EXPECT_EQ(info.GetVariable("/wint:text"), c.text);
    }
}

TEST_F(MouseTools, PickAreaIsTheBalloonOutlineAndTheLastOverlappingPlaceWins)
{
    Form3& map = Loaded();
    Модуль1::MasGor = {Place("Ая", 0, 0), Place("Альфа-Бета", 0, 0)};
    const float tw = int(map.Picture1.Canvas().TextWidth("Альфа-Бета"));
    const float th = int(map.Picture1.Canvas().TextHeight("Альфа-Бета"));
    // The place (327, 242.5) counts as (327, 242); the balloon runs from its point to the lower
    // right, 4 to 9 + tw across and 6 to about 8 + th down.
    const struct {
        float x, y;
        bool inside;
    } cases[] = {
        {327 + 8, 242 + 8, true},        {327 + 3, 242 + 3, true},         {327 - 1, 242 + 3, false},
        {327 + 3, 242 + 4 + th, false},  {327 + 8 + tw, 242 + 7 + th, true}, {327 + 10 + tw, 242 + 7, false},
        {327 + 8, 242 + 12 + th, false},
    };
    for (const auto& c : cases) {
        Модуль1::SelGor = -1;
        map.Picture1_MouseDown(kLeft, 0, c.x, c.y);
        EXPECT_EQ(Модуль1::SelGor, c.inside ? 1 : -1) << c.x - 327 << "," << c.y - 242;
    }
}

TEST_F(MouseTools, APressOutsideEveryPickAreaHidesThePlaceWindowKeepsTheSelectionAndRepaints)
{
    Form3& map = Loaded();
    Модуль1::MasGor = {Place("Москва", 37.62f, 55.75f)};
    Модуль1::SelGor = 0;
    info.TGotoFrame(kWint, 2);
    Mark(map);
    map.Picture1_MouseDown(kLeft, 0, 10, 400);
    EXPECT_EQ(info.TCurrentFrame(kWint), 0);
    EXPECT_EQ(Модуль1::SelGor, 0);
    EXPECT_TRUE(Repainted(map));

    // The right button picks nothing and leaves the place window as it is.
    info.TGotoFrame(kWint, 2);
    map.Picture1_MouseDown(kRight, 0, 10, 400);
    EXPECT_EQ(info.TCurrentFrame(kWint), 2);
}

TEST_F(MouseTools, TwoPressesSpanARectangleThatTheMapZoomsIntoByTheSmallerRatio)
{
    Form3& map = Loaded();
    Set("/:m1_zv", "1");
    map.Picture1_MouseDown(kLeft, 0, 100, 100);
    EXPECT_EQ(map.UVELRazz, 1);
    // Half as wide and a third as high as the picture.
    const float bottom = 100 + 485 / 3.0f;
    map.Picture1_MouseMove(0, 0, 427, bottom);

    // The rubber band: a black outline, and the map under it masked with light grey.
    EXPECT_EQ(Pixel(map, 100, 150), gdi::RGB(0, 0, 0));
    EXPECT_EQ(Pixel(map, 300, 100), gdi::RGB(0, 0, 0));
    EXPECT_EQ(Pixel(map, 200, 200), gdi::RGB(120 & 230, 181 & 230, 254 & 230));
    EXPECT_EQ(Pixel(map, 50, 50), kSea);
    EXPECT_EQ(map.Picture1.Canvas().DrawMode(), gdi::R2_COPYPEN);
    EXPECT_EQ(map.Picture1.Canvas().FillColor(), gdi::RGB(0, 192, 0));

    // The second corner is where the band last was, not where the second press is.
    map.Picture1_MouseDown(kLeft, 0, 5, 5);
    EXPECT_FLOAT_EQ(Zoom, 3);
    EXPECT_FLOAT_EQ(Модуль1::ScrollX, 263.5f);
    EXPECT_NEAR(Модуль1::ScrollY, 180.8333f, 1e-3);
    EXPECT_EQ(map.HScroll1.Value(), 264);
    EXPECT_EQ(map.VScroll1.Value(), 181);
    EXPECT_TRUE(map.HScroll1.Enabled());
    EXPECT_EQ(map.UVELRazz, 0);
    EXPECT_EQ(Get("/:m1_zv"), "0");
    EXPECT_EQ(Panel().ShockwaveFlash1.TCurrentFrame("/kn_uvel"), 11);
    EXPECT_TRUE(Panel().ShockwaveFlash1.IsPlaying("/kn_uvel"));
    EXPECT_EQ(Pixel(map, 100, 150), Pixel(map, 99, 150));
}

TEST_F(MouseTools, ARectangleWithoutWidthOrHeightEndsTheToolAndLeavesTheMapAsItWas)
{
    Form3& map = Loaded();
    const QPointF seconds[] = {{100, 300}, {400, 100}};
    for (const QPointF& second : seconds) {
        Zoom = 1;
        Set("/:m1_zv", "1");
        map.Picture1_MouseDown(kRight, 0, 100, 100);
        map.Picture1_MouseMove(0, 0, float(second.x()), float(second.y()));
        Mark(map);
        map.Picture1_MouseDown(kRight, 0, 200, 200);
        EXPECT_EQ(Zoom, 1.0f);
        EXPECT_EQ(Модуль1::ScrollX, 0);
        EXPECT_EQ(Модуль1::ScrollY, 0);
        EXPECT_EQ(map.UVELRazz, 0);
        EXPECT_EQ(Get("/:m1_zv"), "0");
        EXPECT_EQ(Panel().ShockwaveFlash1.TCurrentFrame("/kn_uvel"), 11);
        // The band is gone.
        EXPECT_TRUE(Repainted(map));
        EXPECT_EQ(Pixel(map, 150, 100), kSea);
    }
}

TEST_F(MouseTools, AFirstCornerStaysSetWhileTheToolIsOffAndTheNextArmedPressZoomsWithIt)
{
    Form3& map = Loaded();
    Set("/:m1_zv", "1");
    map.Picture1_MouseDown(kRight, 0, 0, 0);
    map.Picture1_MouseMove(0, 0, 327, 485);
    Set("/:m1_zv", "0");
    map.Picture1_MouseDown(kRight, 0, 10, 10);
    EXPECT_EQ(map.UVELRazz, 1);
    EXPECT_EQ(Zoom, 1.0f);
    Set("/:m1_zv", "1");
    map.Picture1_MouseDown(kRight, 0, 10, 10);
    EXPECT_FLOAT_EQ(Zoom, 2);  // 654 / 327 against 485 / 485
}

TEST_F(MouseTools, RulerMeasuresKilometresFromItsStartToThePointer)
{
    const struct {
        float lat;
        QString reads;
    } cases[] = {{0, "1106km"}, {60, "368km"}};
    Form3& map = Loaded();
    Set("/:m_kn10", "1");
    for (const auto& c : cases) {
        const float y = float(PointOf(0, c.lat).y());
        const float lineikaBefore = map.Lineika;
        map.Picture1_MouseDown(kLeft, 0, 327, y);
        EXPECT_EQ(map.Lineika, lineikaBefore + 1);
        // 10 degrees east, to a hundredth of a pixel.
        map.Picture1_MouseMove(0, 0, 345.17f, y);
        EXPECT_EQ(map.Label4.Caption(), c.reads);
        EXPECT_FLOAT_EQ(map.LineikaGGRX, 0);
        EXPECT_NEAR(map.LineikaGGRY, c.lat, 1e-4);
        EXPECT_EQ(Pixel(map, 336, int(std::lround(y))), gdi::RGB(255, 0, 0)) << c.lat;
    }
    // 10 degrees north along the prime meridian, to a hundredth of a pixel.
    map.Picture1_MouseDown(kLeft, 0, 327, 242.5f);
    map.Picture1_MouseMove(0, 0, 327, 215.55f);
    EXPECT_EQ(map.Label4.Caption(), "1113km");
}

TEST_F(MouseTools, RulerDrawsNothingAfterThePanelResetsItUntilTheNextPress)
{
    Form3& map = Loaded();
    Set("/:m_kn10", "1");
    map.Picture1_MouseDown(kLeft, 0, 327, 242.5f);
    emit Panel().ShockwaveFlash1.FSCommand("m_line", "");
    EXPECT_EQ(map.Lineika, 0);
    EXPECT_EQ(map.Label4.Caption(), "");
    map.Picture1_MouseMove(0, 0, 400, 242.5f);
    EXPECT_EQ(map.Label4.Caption(), "");
    EXPECT_NE(Pixel(map, 360, 242), gdi::RGB(255, 0, 0));

    // Off, a press neither moves the start nor counts.
    Set("/:m_kn10", "0");
    map.Picture1_MouseDown(kLeft, 0, 10, 10);
    EXPECT_EQ(map.Lineika, 0);
    EXPECT_EQ(map.LineikaIzX, 327);
}

TEST_F(MouseTools, DragPansOnlyPastAMeanOfElevenPixelsAndStartsItsSoundOnce)
{
    const struct {
        float dx, dy;
        bool pans;
    } cases[] = {{22, 0, false}, {23, 0, true}, {11, 11, false}, {11, 12, true}, {0, 23, true}};
    Form3& map = Loaded();
    const QString open = "OPEN " + Sound("\\WMOD2.WAV") + " ALIAS m1_d";
    for (const auto& c : cases) {
        Zoom = 2;
        Модуль1::ScrollX = Модуль1::ScrollY = 100;
        media::testing::Clear();
        map.Picture1_MouseDown(kLeft, 0, 300, 200);
        map.Picture1_MouseMove(kLeft, 0, 300 + c.dx, 200 + c.dy);
        EXPECT_EQ(Модуль1::ScrollX, c.pans ? 100 - c.dx : 100) << c.dx << "," << c.dy;
        EXPECT_EQ(Модуль1::ScrollY, c.pans ? 100 - c.dy : 100) << c.dx << "," << c.dy;
        EXPECT_EQ(map.Picture1.MousePointer(), c.pans ? win::vbCustom : win::vbDefault);
        EXPECT_EQ(Sent(), c.pans ? QStringList({open, "PLAY m1_d"}) : QStringList());
        if (c.pans) {
            EXPECT_EQ(map.HScroll1.Value(), vb::Integer(100 - c.dx));
            map.Picture1_MouseMove(kLeft, 0, 250, 150);
            EXPECT_EQ(Sent().count(open), 1);
            EXPECT_EQ(Модуль1::ScrollX, 150);
        }
        map.Picture1_MouseUp(kLeft, 0, 250, 150);
        EXPECT_EQ(map.Peretask, 0);
        EXPECT_EQ(map.Picture1.MousePointer(), win::vbDefault);
        EXPECT_EQ(Sent().mid(Sent().size() - 2), QStringList({"STOP m1_d", "CLOSE m1_d"}));
    }
}

TEST_F(MouseTools, AtZoomOneNothingPansAndNoDragSoundPlays)
{
    Form3& map = Loaded();
    Модуль1::ScrollX = 50;
    map.Picture1_MouseDown(kLeft, 0, 300, 200);
    map.Picture1_MouseMove(kLeft, 0, 100, 50);
    EXPECT_EQ(Модуль1::ScrollX, 50);
    EXPECT_EQ(map.Picture1.MousePointer(), win::vbDefault);
    EXPECT_TRUE(Sent().filter("OPEN").isEmpty());
    // Without a press nothing is armed.
    map.Picture1_MouseUp(kLeft, 0, 100, 50);
    Zoom = 2;
    map.Picture1_MouseMove(kLeft, 0, 400, 400);
    EXPECT_EQ(Модуль1::ScrollX, 50);
}

TEST_F(MouseTools, DraggingPastAnEdgeStopsAtZeroOrTheBarsMaximum)
{
    const struct {
        float zoom, startScroll, dx, dy, scrollX, scrollY;
    } cases[] = {
        {2, 10, 100, 100, 0, 0},
        {1.5f, 600, -100, -100, 654, 485},  // 100 pixels move the scroll 200 at Zoom 1.5
        {0.5f, 300, -200, 150, 654, 0},
    };
    Form3& map = Loaded();
    for (const auto& c : cases) {
        Zoom = c.zoom;
        Модуль1::ScrollX = Модуль1::ScrollY = c.startScroll;
        map.Picture1_MouseDown(kLeft, 0, 300, 200);
        map.Picture1_MouseMove(kLeft, 0, 300 + c.dx, 200 + c.dy);
        EXPECT_EQ(Модуль1::ScrollX, c.scrollX) << c.zoom;
        EXPECT_EQ(Модуль1::ScrollY, c.scrollY) << c.zoom;
        EXPECT_EQ(map.HScroll1.Value(), vb::Integer(c.scrollX));
        EXPECT_EQ(map.VScroll1.Value(), vb::Integer(c.scrollY));
        map.Picture1_MouseUp(kLeft, 0, 0, 0);
    }
}

TEST_F(MouseTools, ReadOutShowsLatitudeDownThePictureAndLongitudeAcrossIt)
{
    const struct {
        float x, y;
        QString lat, lon;
    } cases[] = {
        {0, 0, "Ш: 90° 0' 0''", "Д: -180° 0' 0''"},
        {654, 485, "Ш: -90° 0' 0''", "Д: 180° 0' 0''"},
        {327, 242.5f, "Ш: 0° 0' 0''", "Д: 0° 0' 0''"},
        {490.5f, 363.75f, "Ш: -45° 0' 0''", "Д: 90° 0' 0''"},
        // Single precision gives -12.4999952 and 37.7500153 here: the seconds carry into the minutes.
        {395.579193f, 276.180542f, "Ш: -12° 30' 0''", "Д: 37° 45' 0''"},
    };
    Form3& map = Loaded();
    for (const auto& c : cases) {
        map.Picture1_MouseMove(0, 0, c.x, c.y);
        EXPECT_EQ(map.Label1.Caption(), c.lat);
        EXPECT_EQ(map.Label2.Caption(), c.lon);
    }
}

TEST_F(MouseTools, EveryPressArmsTheDragFromThePointerAndTheScrollPosition)
{
    Form3& map = Loaded();
    Модуль1::ScrollX = 12;
    Модуль1::ScrollY = 34;
    map.Picture1_MouseDown(kRight, 0, 56, 78);
    EXPECT_EQ(map.Peretask, 1);
    EXPECT_EQ(map.Peret_X, 56);
    EXPECT_EQ(map.Peret_Y, 78);
    EXPECT_EQ(map.Peret_Coor_X, 12);
    EXPECT_EQ(map.Peret_Coor_Y, 34);
}

TEST_F(MouseTools, ThePicturesMouseEventsReachTheTools)
{
    Form3& map = Loaded();
    map.show();
    testsupport::MouseMove(&map.Picture1, QPoint(0, 0));
    EXPECT_EQ(map.Label2.Caption(), "Д: -180° 0' 0''");
    Модуль1::MasGor = {Place("Москва", 0, 0)};
    testsupport::MousePress(&map.Picture1, QPoint(335, 250));
    EXPECT_EQ(Модуль1::SelGor, 0);
    EXPECT_EQ(map.Peretask, 1);
    testsupport::MouseRelease(&map.Picture1, QPoint(335, 250));
    EXPECT_EQ(map.Peretask, 0);
}
