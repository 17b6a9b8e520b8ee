// The repaint's region pass and overlay lines, checked by pixels on a 600 x 300 canvas.
#include "tests/core/karta_fixture.h"
#include "tests/support/vb_error.h"

#include "platform/vb/convert.h"
#include "platform/vb/regional.h"

using namespace kartatest;
using namespace Модуль1;

using RegionPass = KartaTest;
using Overlays = KartaTest;

TEST_F(RegionPass, WorldBoundsPutTheEquatorAtHalfHeightAndThirtyEastAtAWidthTwelfthRightOfCentre)
{
    const MapFrame f = KartaFrame(600, 300);
    EXPECT_DOUBLE_EQ(f.Y(0), 150);
    EXPECT_DOUBLE_EQ(f.X(30), 300 + 600 / 12);
    EXPECT_DOUBLE_EQ(f.X(-180), 0);
    EXPECT_DOUBLE_EQ(f.Y(90), 0);
    On(2);
    Paint();
    EXPECT_EQ(CountRow(150, kBlack), 600);
    EXPECT_EQ(CountRow(149, kBlack), 0);
    EXPECT_EQ(CountRow(151, kBlack), 0);
}

TEST_F(RegionPass, ZoomAndScrollShiftBothTransformsAndRegionPointsRoundHalvesToEven)
{
    Zoom = 2;
    ScrollX = 100;
    ScrollY = 50;
    const MapFrame f = KartaFrame(600, 300);
    EXPECT_DOUBLE_EQ(f.X(0), 600 - 100);
    EXPECT_DOUBLE_EQ(f.Y(0), 300 - 50);
    EXPECT_EQ(RegionPoint({30, 20}).PX, 60 - 100);
    EXPECT_EQ(RegionPoint({30, 20}).PY, 40 - 50);

    // Below 1 the map still moves by |Zoom - 1| times the scroll position.
    Zoom = 0.5f;
    EXPECT_DOUBLE_EQ(KartaFrame(600, 300).X(0), 150 - 50);

    Zoom = 1.5f;
    ScrollX = ScrollY = 0;
    EXPECT_EQ(RegionPoint({5, 7}).PX, 8);   // 7.5
    EXPECT_EQ(RegionPoint({5, 7}).PY, 10);  // 10.5
    EXPECT_EQ(RegionPoint({-5, 3}).PX, -8);  // -7.5
    EXPECT_EQ(RegionPoint({-5, 3}).PY, 4);   // 4.5
}

TEST_F(RegionPass, TheWholeRegionTransformGivesEachPointWhatTheOnePointTransformGives)
{
    // Points at halves after zooming, negative ones, and ones near Long's ends.
    const std::vector<PointRec> from = {{5, 7},      {-5, 3},         {0, 0},       {-1, -3},
                                        {1001, -999}, {2147483, -2147}, {-700000, 1}, {333, 667}};
    struct View {
        float zoom, scrollX, scrollY;
    };
    const View views[] = {{1, 0, 0}, {1, 300, 40}, {1.5f, 0, 0}, {2, 100, 50}, {4, 327, 242.5f}, {0.5f, 3, 1}, {2.5f, 0.25f, 7}};
    for (const View& v : views) {
        Zoom = v.zoom;
        ScrollX = v.scrollX;
        ScrollY = v.scrollY;
        std::vector<PointRec> to(from.size());
        TransformPoints(from, to);
        for (size_t i = 0; i < from.size(); ++i) {
            EXPECT_EQ(to[i].PX, RegionPoint(from[i]).PX) << v.zoom << " point " << i;
            EXPECT_EQ(to[i].PY, RegionPoint(from[i]).PY) << v.zoom << " point " << i;
        }
    }
    // A point beyond Long after zooming is an overflow, wherever it lies in the region.
    Zoom = 4000;
    ScrollX = ScrollY = 0;
    for (size_t at : {size_t(0), size_t(3)}) {
        std::vector<PointRec> big(5, PointRec{10, 10}), to(5);
        big[at] = {1000000, 10};
        EXPECT_EQ(testsupport::VbErrorOf([&] { TransformPoints(big, to); }), 6) << at;
    }
}

TEST_F(RegionPass, PaintsTheTransformedPointsIntoTheSecondArrayAndKeepsItsShape)
{
    AddRegion("Земля", Box(10, 10, 40, 30));
    MasRegionZ.resize(MasRegion.size());
    MasRegionZ[1].RegPoints.resize(MasRegion[1].RegPoints.size());
    const PointRec* storage = MasRegionZ[1].RegPoints.data();
    Zoom = 2;
    Paint();
    ASSERT_EQ(MasRegionZ[1].RegPoints.size(), 5u);
    EXPECT_EQ(MasRegionZ[1].RegPoints.data(), storage);  // no new point array
    EXPECT_EQ(MasRegionZ[1].RegPoints[2].PX, 80);
    EXPECT_EQ(MasRegionZ[1].RegPoints[2].PY, 60);
    EXPECT_EQ(At(70, 50), kLand);
    EXPECT_EQ(At(90, 50), kSea);
    EXPECT_EQ(MasRegion[1].RegPoints[2].PX, 40);  // the stored points stay at base scale
}

struct ClassCase {
    const char* code;
    int fill;
    int edge;  // the region's left edge: the outline's colour, or the fill's when there is none
};

class RegionClasses : public KartaTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(RegionClasses, FillAndOutlineFollowTheCode)
{
    const ClassCase c = GetParam();
    // A deep sea before it leaves its colour behind only while it is drawn.
    AddRegion("OKEAN&1", Box(300, 100, 340, 140));
    AddRegion(c.code, Box(10, 10, 50, 40));
    Paint();
    EXPECT_EQ(At(300 + 20, 120), RGB(80, 158, 254));
    EXPECT_EQ(At(30, 25), c.fill) << c.code;
    EXPECT_EQ(At(10, 25), c.edge) << c.code;
    EXPECT_EQ(At(9, 25), kSea) << c.code;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RegionClasses,
    ::testing::Values(ClassCase{"OKEAN&1", RGB(80, 158, 254), RGB(80, 158, 254)},
                      ClassCase{"OKEAN&2", RGB(120, 181, 254), RGB(120, 181, 254)},
                      ClassCase{"OKEAN&3", RGB(170, 204, 255), RGB(170, 204, 255)},
                      ClassCase{"OKEAN&4&Тихий", RGB(198, 221, 255), RGB(198, 221, 255)},
                      ClassCase{"OKEAN&9", RGB(170, 204, 255), kPen},
                      ClassCase{"OKEAN&5", kLand, kLand},
                      ClassCase{"OKEAN", kLand, kLand},  // no depth class at all
                      ClassCase{"OKEAN&", kLand, kLand},
                      ClassCase{"okean&1", kLand, kPen},  // lower case is land
                      ClassCase{"Россия", kLand, kPen},
                      ClassCase{"reki", kLand, kPen}));

TEST_F(RegionPass, LaterRegionsCoverEarlierOnesAndTheStateIsLeftForTheNextSteps)
{
    AddRegion("Земля", Box(10, 10, 100, 100));
    AddRegion("OKEAN&1", Box(40, 40, 60, 60));
    Paint();
    EXPECT_EQ(At(50, 50), RGB(80, 158, 254));
    EXPECT_EQ(At(20, 20), kLand);
    EXPECT_EQ(canvas.FillColor(), kLand);
    EXPECT_EQ(canvas.ForeColor(), kPen);
    EXPECT_EQ(canvas.DrawStyle(), 0);
}

TEST_F(RegionPass, ARiverIsAnOpenLineToItsLastPointInItsOwnColour)
{
    // The spare entry (0, 0) must not be reached, nor the line closed back to the start.
    AddRegion("REKI&Волга", {{10, 100}, {60, 100}, {60, 150}});
    AddRegion("Земля", Box(200, 200, 220, 220));
    Paint();
    constexpr int kRiver = RGB(60, 60, 200);
    for (int x = 10; x < 60; ++x)
        EXPECT_EQ(At(x, 100), kRiver) << x;
    for (int y = 100; y < 150; ++y)
        EXPECT_EQ(At(60, y), kRiver) << y;
    EXPECT_EQ(At(60, 150), kSea);  // a line's end pixel is not drawn
    EXPECT_EQ(At(35, 125), kSea);  // not closed
    EXPECT_EQ(At(30, 75), kSea);   // nothing towards the spare (0, 0)
    EXPECT_EQ(At(5, 5), kSea);
    EXPECT_EQ(At(200, 210), kPen);  // the pen is green again after the river
    EXPECT_EQ(At(210, 210), kLand);
}

TEST_F(RegionPass, RegionsWithoutPointsAndOnePointRiversDrawNothing)
{
    AddRegion("Земля", {});
    AddRegion("REKI", {{50, 50}});
    MasRegion.push_back({"Пусто", {}, 0});  // not even the spare entry
    AddRegion("OKEAN&1", {{70, 70}});
    Paint();
    EXPECT_EQ(CountRow(50, kSea) + CountRow(70, kSea) + CountRow(0, kSea), 3 * 600);
}

TEST_F(RegionPass, ANonNumericBoundIsATypeMismatch)
{
    KartaHead.KX2 = "восток";
    EXPECT_EQ(testsupport::VbErrorOf([&] { Paint(); }), 13);
    KartaHead.KX2 = "180";
    KartaHead.KY1 = "";
    EXPECT_EQ(testsupport::VbErrorOf([&] { Paint(); }), 13);
}

// Absurd headers and places stop the repaint with the run-time's own errors, never with
// undefined float-to-int conversions.
TEST_F(RegionPass, AZeroSpanDividesByZeroAndAFarPlaceOverflows)
{
    KartaHead.KX1 = "5";
    KartaHead.KX2 = "5";
    EXPECT_EQ(testsupport::VbErrorOf([] { KartaFrame(600, 300).X(30); }), 11);
    EXPECT_EQ(testsupport::VbErrorOf([] { KartaFrame(600, 300).X(0); }), 6);
    EXPECT_NE(testsupport::VbErrorOf([&] { Paint(); }), 0);
    KartaHead.KX1 = "-180";
    KartaHead.KX2 = "180";
    On(9);
    MasGor.push_back({true, "Далеко", 0, 1e10f, 3, "", 1, ""});
    EXPECT_EQ(testsupport::VbErrorOf([&] { Paint(); }), 6);
}

TEST_F(RegionPass, BoundsFollowTheRegionalSettings)
{
    vb::RegionalOverride russian(vb::Regional::Russian());
    KartaHead.KX1 = "-180,0";
    KartaHead.KX2 = "180,0";
    EXPECT_DOUBLE_EQ(KartaFrame(600, 300).X(30), 350);
}

TEST_F(Overlays, GridHasElevenMeridiansAndFiveParallelsWithTheirDegreeLabels)
{
    On(1);
    Paint();
    // Row 225 and column 575 lie clear of every label.
    EXPECT_EQ(CountRow(225, kBlack), 11);
    for (int lon = -150; lon <= 150; lon += 30)
        EXPECT_EQ(At(300 + 600 * lon / 360, 225), kBlack) << lon;
    EXPECT_EQ(CountColumn(575, kBlack), 5);
    for (int lat = -60; lat <= 60; lat += 30)
        EXPECT_EQ(At(575, 150 - 300 * lat / 180), kBlack) << lat;

    // Each label is the degrees without sign after one blank, top left at (x, 2) or (2, y).
    auto labelled = [&](int x, int y, int degrees) {
        gdi::Canvas expected(600, 300);
        expected.SetForeColor(kPen);
        expected.SetCurrentX(x);
        expected.SetCurrentY(y);
        expected.Print(vb::Str(degrees));
        const int w = int(expected.TextWidth(vb::Str(degrees))), h = int(expected.TextHeight("0"));
        int ink = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                const bool want = testsupport::PixelAt(expected.Image(), i, j) == kPen;
                ink += want;
                if (want != (At(i, j) == kPen))
                    return false;
            }
        return ink > 0;
    };
    for (int lon : {-150, -90, 0, 60, 150})
        EXPECT_TRUE(labelled(300 + 600 * lon / 360, 2, std::abs(lon))) << lon;
    for (int lat : {-60, 0, 30})
        EXPECT_TRUE(labelled(2, 150 - 300 * lat / 180, std::abs(lat))) << lat;
}

TEST_F(Overlays, EachLineHasItsToggle)
{
    Paint();
    EXPECT_EQ(CountRow(150, kBlack) + CountColumn(300, kBlack) + CountColumn(150, kBlack), 0);

    On(3);
    On(6);
    Paint();
    EXPECT_EQ(CountColumn(300, kBlack), 300);  // prime meridian
    EXPECT_EQ(CountColumn(150, kBlack), 300);  // 90 west
    EXPECT_EQ(CountColumn(450, kBlack), 300);  // 90 east
    EXPECT_EQ(CountRow(150, kBlack), 3);
}

TEST_F(Overlays, TropicsAndPolarCirclesAreDottedAndLeaveTheSolidPen)
{
    On(4);
    On(5);
    Paint();
    // 23 and 67 degrees: rows 150 -+ 300 * lat / 180, to the nearest pixel.
    for (int y : {112, 188, 38, 262}) {
        const int dots = CountRow(y, kBlack);
        EXPECT_GT(dots, 600 / 4) << y;
        EXPECT_LT(dots, 600 * 3 / 4) << y;
        EXPECT_EQ(CountRow(y - 1, kBlack) + CountRow(y + 1, kBlack), 0) << y;
    }
    EXPECT_EQ(canvas.DrawStyle(), 0);
}

TEST_F(Overlays, AToggleIsOnOnlyForANumberEqualToOne)
{
    EXPECT_TRUE(ToggleOn("1"));
    EXPECT_TRUE(ToggleOn(" 1 "));
    EXPECT_FALSE(ToggleOn("0"));
    EXPECT_FALSE(ToggleOn("2"));
    EXPECT_FALSE(ToggleOn(""));  // a missing movie
    EXPECT_FALSE(ToggleOn("да"));
}
