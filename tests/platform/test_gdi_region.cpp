// Regions: GDI's pixel rules for polygons, rectangles and ellipses, combining, handles.
#include "platform/gdi/canvas.h"
#include "platform/gdi/region.h"
#include "platform/gdi/spans.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace gdi;

namespace {

std::vector<std::string> RegionMap(HRGN rgn, int w, int h)
{
    std::vector<std::string> rows;
    for (int y = 0; y < h; ++y) {
        std::string row;
        for (int x = 0; x < w; ++x)
            row += PtInRegion(rgn, x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// An independent statement of the rule: pixel (x, y) is sampled at the point (x, y); an edge
// counts on rows ytop <= y < ybottom when its exact crossing lies at or left of x.
bool Covered(const std::vector<POINT>& p, int x, int y, int mode)
{
    int crossings = 0, winding = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        POINT a = p[i], b = p[(i + 1) % p.size()];
        if (a.y == b.y)
            continue;
        int dir = a.y < b.y ? 1 : -1;
        if (a.y > b.y)
            std::swap(a, b);
        if (y < a.y || y >= b.y)
            continue;
        // crossing = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y) <= x
        long long lhs = (long long)a.x * (b.y - a.y) + (long long)(b.x - a.x) * (y - a.y);
        if (lhs <= (long long)x * (b.y - a.y)) {
            ++crossings;
            winding += dir;
        }
    }
    return mode == WINDING ? winding != 0 : (crossings % 2) == 1;
}

struct RegionGuard {
    HRGN h;
    ~RegionGuard() { DeleteObject(h); }
};

}  // namespace

TEST(GdiRegion, RectanglePolygonKeepsLeftAndTopEdgesOnly)
{
    const POINT square[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
    RegionGuard r{CreatePolygonRgn(square, 4, ALTERNATE)};
    ASSERT_NE(r.h, 0);
    const std::vector<std::string> expected = {
        ".......",
        ".####..",
        ".####..",
        ".####..",
        ".......",
    };
    EXPECT_EQ(RegionMap(r.h, 7, 5), expected);
}

TEST(GdiRegion, TriangleExcludesPixelsOnItsRightEdge)
{
    // The hypotenuse x = 6 - y passes through pixel points; those are right edge, so outside.
    const POINT tri[] = {{0, 0}, {6, 0}, {0, 6}};
    RegionGuard r{CreatePolygonRgn(tri, 3, ALTERNATE)};
    const std::vector<std::string> expected = {
        "######.",
        "#####..",
        "####...",
        "###....",
        "##.....",
        "#......",
        ".......",
    };
    EXPECT_EQ(RegionMap(r.h, 7, 7), expected);
}

TEST(GdiRegion, PentagramCentreIsAHoleUnderAlternateOnly)
{
    const POINT star[] = {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}};
    RegionGuard alt{CreatePolygonRgn(star, 5, ALTERNATE)};
    RegionGuard wind{CreatePolygonRgn(star, 5, WINDING)};
    EXPECT_EQ(PtInRegion(alt.h, 10, 10), 0);
    EXPECT_NE(PtInRegion(wind.h, 10, 10), 0);
    // A point of the star is inside under both rules.
    EXPECT_NE(PtInRegion(alt.h, 10, 3), 0);
    EXPECT_NE(PtInRegion(wind.h, 10, 3), 0);
}

TEST(GdiRegion, RandomPolygonsFollowTheSamplingRule)
{
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> coord(-5, 45);
    std::uniform_int_distribution<int> count(3, 9);
    for (int round = 0; round < 200; ++round) {
        std::vector<POINT> pts(count(rng));
        for (POINT& p : pts)
            p = {coord(rng), coord(rng)};
        for (int mode : {ALTERNATE, WINDING}) {
            RegionGuard r{CreatePolygonRgn(pts.data(), int(pts.size()), mode)};
            ASSERT_NE(r.h, 0);
            for (int y = -6; y < 47; ++y)
                for (int x = -6; x < 47; ++x)
                    ASSERT_EQ(PtInRegion(r.h, x, y) != 0, Covered(pts, x, y, mode))
                        << "round " << round << " mode " << mode << " at " << x << "," << y;
        }
    }
}

TEST(GdiRegion, PolygonFillPaintsExactlyTheRegionsPixels)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(-3, 43);
    std::uniform_int_distribution<int> count(3, 12);
    Canvas canvas(40, 40);
    canvas.SetFillStyle(0);
    canvas.SetFillColor(RGB(255, 0, 0));
    canvas.SetDrawStyle(PS_NULL);
    for (int round = 0; round < 100; ++round) {
        std::vector<POINT> pts(count(rng));
        for (POINT& p : pts)
            p = {coord(rng), coord(rng)};
        canvas.SetBackColor(RGB(0, 0, 0));
        ASSERT_EQ(Polygon(canvas.hDC(), pts.data(), int(pts.size())), 1);
        RegionGuard r{CreatePolygonRgn(pts.data(), int(pts.size()), ALTERNATE)};
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(canvas.Point(x, y) == RGB(255, 0, 0), PtInRegion(r.h, x, y) != 0)
                    << "round " << round << " at " << x << "," << y;
    }
}

// Long edges, many crossings on a row, boxes wider than a canvas on both sides and canvases
// that are no multiple of 64 pixels wide: every painted pixel still follows the rule.
TEST(GdiRegion, LargePolygonFillsFollowTheSamplingRule)
{
    std::mt19937 rng(1421);
    std::uniform_int_distribution<int> count(3, 60);
    for (int round = 0; round < 60; ++round) {
        const int w = 70 + 37 * (round % 5), h = 45 + 11 * (round % 4);
        std::uniform_int_distribution<int> cx(-w, 2 * w), cy(-h, 2 * h);
        std::vector<POINT> pts(count(rng));
        for (POINT& p : pts)
            p = {cx(rng), cy(rng)};
        Canvas canvas(w, h);
        canvas.SetFillStyle(0);
        canvas.SetFillColor(RGB(255, 0, 0));
        canvas.SetDrawStyle(PS_NULL);
        const int mode = round % 3 == 2 ? WINDING : ALTERNATE;
        SetPolyFillMode(canvas.hDC(), mode);
        canvas.SetBackColor(RGB(0, 0, 0));
        ASSERT_EQ(Polygon(canvas.hDC(), pts.data(), int(pts.size())), 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(canvas.Point(x, y) == RGB(255, 0, 0), Covered(pts, x, y, mode))
                    << "round " << round << " at " << x << "," << y;
    }
}

// Edges of thousands of rows, steep and shallow, entering the canvas far from their ends: where
// they cross its rows is exact to the pixel all the same.
TEST(GdiRegion, LongEdgesCrossTheCanvasRowsAtTheirExactPositions)
{
    std::mt19937 rng(2027);
    std::uniform_int_distribution<int> rows(300, 32768), across(-600000, 600000), at(0, 256), tilt(-40, 40);
    for (int round = 0; round < 80; ++round) {
        // A sliver through the canvas between two long edges from far above to far below it.
        const int dy = rows(rng), dx = round % 4 == 0 ? tilt(rng) : across(rng) % (8 * dy);
        const int x = at(rng), above = dy / 3 + round;
        const std::vector<POINT> pts = {{x - dx / 3, -above}, {x - dx / 3 + dx, dy - above},
                                        {x - dx / 3 + dx + 40 + round, dy - above}, {x - dx / 3 + 9, -above}};
        Canvas canvas(257, 48);
        canvas.SetFillStyle(0);
        canvas.SetFillColor(RGB(255, 0, 0));
        canvas.SetDrawStyle(PS_NULL);
        canvas.SetBackColor(RGB(0, 0, 0));
        ASSERT_EQ(Polygon(canvas.hDC(), pts.data(), int(pts.size())), 1);
        for (int y = 0; y < 48; ++y)
            for (int px = 0; px < 257; ++px)
                ASSERT_EQ(canvas.Point(px, y) == RGB(255, 0, 0), Covered(pts, px, y, ALTERNATE))
                    << "round " << round << " dx " << dx << " dy " << dy << " at " << px << "," << y;
    }
}

// Regions are not bounded by a canvas: a polygon far larger than any picture keeps its exact edges.
TEST(GdiRegion, HugePolygonRegionsFollowTheSamplingRule)
{
    constexpr int big = 1 << 14;
    const std::vector<POINT> pts = {{-big, -big}, {big, -big + 3}, {7, 40}, {big - 5, big}, {-big + 1, big - 2},
                                    {20, 10}};
    RegionGuard r{CreatePolygonRgn(pts.data(), int(pts.size()), ALTERNATE)};
    ASSERT_NE(r.h, 0);
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> near(-60, 60), far(-big, big);
    for (int i = 0; i < 4000; ++i) {
        const int x = i % 2 ? near(rng) : far(rng), y = i % 4 < 2 ? near(rng) : far(rng);
        ASSERT_EQ(PtInRegion(r.h, x, y) != 0, Covered(pts, x, y, ALTERNATE)) << x << "," << y;
    }
}

TEST(GdiRegion, RectRegionIsRightAndBottomExclusiveInAnyCornerOrder)
{
    RegionGuard a{CreateRectRgn(2, 1, 5, 3)};
    RegionGuard b{CreateRectRgn(5, 3, 2, 1)};
    const std::vector<std::string> expected = {
        "......",
        "..###.",
        "..###.",
        "......",
    };
    EXPECT_EQ(RegionMap(a.h, 6, 4), expected);
    EXPECT_EQ(RegionMap(b.h, 6, 4), expected);
    RECT box;
    EXPECT_EQ(GetRgnBox(a.h, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.top, 1);
    EXPECT_EQ(box.right, 5);
    EXPECT_EQ(box.bottom, 3);
}

TEST(GdiRegion, EllipseIsSymmetricAndInsideItsBox)
{
    RegionGuard e{CreateEllipticRgn(0, 0, 9, 7)};
    const std::vector<std::string> expected = {
        "..#####..",
        ".#######.",
        "#########",
        "#########",
        "#########",
        ".#######.",
        "..#####..",
    };
    EXPECT_EQ(RegionMap(e.h, 9, 7), expected);
    EXPECT_EQ(PtInRegion(e.h, 9, 3), 0);
    EXPECT_EQ(PtInRegion(e.h, 4, 7), 0);
}

TEST(GdiRegion, XorOfSquareAndInscribedCircleLeavesTheFourCorners)
{
    RegionGuard rect{CreateRectRgn(0, 0, 450, 450)};
    RegionGuard circle{CreateEllipticRgn(0, 0, 450, 450)};
    RegionGuard mask{CreateRectRgn(0, 0, 450, 450)};
    EXPECT_EQ(CombineRgn(mask.h, rect.h, circle.h, RGN_XOR), COMPLEXREGION);
    EXPECT_NE(PtInRegion(mask.h, 0, 0), 0);
    EXPECT_NE(PtInRegion(mask.h, 449, 449), 0);
    EXPECT_NE(PtInRegion(mask.h, 40, 40), 0);
    EXPECT_EQ(PtInRegion(mask.h, 225, 225), 0);
    EXPECT_EQ(PtInRegion(mask.h, 225, 0), 0);
    EXPECT_EQ(PtInRegion(mask.h, 0, 225), 0);
    EXPECT_EQ(PtInRegion(mask.h, 450, 0), 0);
    for (int y = 0; y < 450; y += 7)
        for (int x = 0; x < 450; x += 7) {
            bool in = PtInRegion(mask.h, x, y) != 0;
            ASSERT_EQ(in, PtInRegion(circle.h, x, y) == 0) << x << "," << y;
            ASSERT_EQ(in, PtInRegion(mask.h, 449 - x, y) != 0) << x << "," << y;
            ASSERT_EQ(in, PtInRegion(mask.h, x, 449 - y) != 0) << x << "," << y;
        }
}

TEST(GdiRegion, CombineModes)
{
    // Two overlapping squares: a = [0,4) x [0,4), b = [2,6) x [2,6).
    struct Case {
        int mode;
        std::vector<std::string> map;
    };
    const std::vector<Case> cases = {
        {RGN_AND, {"......", "......", "..##..", "..##..", "......", "......"}},
        {RGN_OR, {"####..", "####..", "######", "######", "..####", "..####"}},
        {RGN_XOR, {"####..", "####..", "##..##", "##..##", "..####", "..####"}},
        {RGN_DIFF, {"####..", "####..", "##....", "##....", "......", "......"}},
        {RGN_COPY, {"####..", "####..", "####..", "####..", "......", "......"}},
    };
    RegionGuard a{CreateRectRgn(0, 0, 4, 4)};
    RegionGuard b{CreateRectRgn(2, 2, 6, 6)};
    for (const Case& c : cases) {
        RegionGuard d{CreateRectRgn(0, 0, 0, 0)};
        EXPECT_NE(CombineRgn(d.h, a.h, b.h, c.mode), RGN_ERROR);
        EXPECT_EQ(RegionMap(d.h, 6, 6), c.map) << "mode " << c.mode;
    }
    // The destination may be one of the sources.
    RegionGuard self{CreateRectRgn(0, 0, 4, 4)};
    CombineRgn(self.h, self.h, b.h, RGN_DIFF);
    EXPECT_EQ(RegionMap(self.h, 6, 6), cases[3].map);
}

TEST(GdiRegion, RoundRectWindowShape)
{
    RegionGuard r{CreateRoundRectRgn(1, 1, 351, 251, 39, 39)};
    EXPECT_EQ(PtInRegion(r.h, 1, 1), 0);
    EXPECT_EQ(PtInRegion(r.h, 350, 250), 0);
    EXPECT_NE(PtInRegion(r.h, 176, 1), 0);
    EXPECT_NE(PtInRegion(r.h, 1, 126), 0);
    EXPECT_NE(PtInRegion(r.h, 350, 126), 0);
    EXPECT_NE(PtInRegion(r.h, 176, 250), 0);
    EXPECT_EQ(PtInRegion(r.h, 176, 251), 0);
    EXPECT_EQ(PtInRegion(r.h, 0, 126), 0);
    EXPECT_NE(PtInRegion(r.h, 21, 21), 0);
    QRegion q = ToQRegion(r.h);
    EXPECT_FALSE(q.contains(QPoint(1, 1)));
    EXPECT_TRUE(q.contains(QPoint(176, 1)));
    EXPECT_EQ(q.boundingRect(), QRect(1, 1, 350, 250));
}

TEST(GdiRegion, OffsetMovesThePixels)
{
    RegionGuard r{CreateRectRgn(0, 0, 2, 2)};
    EXPECT_EQ(OffsetRgn(r.h, 3, 4), SIMPLEREGION);
    EXPECT_EQ(PtInRegion(r.h, 0, 0), 0);
    EXPECT_NE(PtInRegion(r.h, 3, 4), 0);
    EXPECT_NE(PtInRegion(r.h, 4, 5), 0);
    EXPECT_EQ(PtInRegion(r.h, 5, 6), 0);
}

TEST(GdiRegion, HandlesOfBadInputAndDeletion)
{
    const POINT two[] = {{0, 0}, {5, 5}};
    EXPECT_EQ(CreatePolygonRgn(two, 2, ALTERNATE), 0);
    EXPECT_EQ(CreatePolygonRgn(nullptr, 3, ALTERNATE), 0);
    const POINT flat[] = {{0, 0}, {5, 0}, {9, 0}};
    HRGN empty = CreatePolygonRgn(flat, 3, ALTERNATE);
    ASSERT_NE(empty, 0);  // a region without pixels is still a region
    EXPECT_EQ(PtInRegion(empty, 5, 0), 0);
    RECT box{1, 1, 1, 1};
    EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);

    EXPECT_EQ(DeleteObject(empty), 1);
    EXPECT_EQ(DeleteObject(empty), 0);
    EXPECT_EQ(DeleteObject(0), 0);
    EXPECT_EQ(DeleteObject(0x7FFF1234), 0);
    EXPECT_EQ(DeleteObject(-5), 0);
    EXPECT_EQ(PtInRegion(empty, 0, 0), 0);
    EXPECT_EQ(CombineRgn(empty, empty, empty, RGN_OR), RGN_ERROR);

    // A device context is not an object for DeleteObject.
    Canvas canvas(2, 2);
    EXPECT_EQ(DeleteObject(canvas.hDC()), 0);
    EXPECT_NE(FindDC(canvas.hDC()), nullptr);
}

// A typo of a few extra digits in a polygon file gives points millions of pixels away: the region
// keeps what lies near the origin, exactly, and costs no row entry per far-away row.
TEST(GdiRegion, HugePolygonsKeepOnlyTheSquareAboutTheOrigin)
{
    const std::vector<std::vector<POINT>> polygons = {
        {{-8000000, -8000000}, {8000000, -7000000}, {100, 8000000}},
        {{10, 10}, {60000000, 20}, {30, 50000000}},
        {{-60000000, 5}, {40, -60000000}, {60000000, 60000000}, {-3, 40}},
    };
    for (const std::vector<POINT>& pts : polygons) {
        for (int mode : {ALTERNATE, WINDING}) {
            RegionGuard r{CreatePolygonRgn(pts.data(), int(pts.size()), mode)};
            ASSERT_NE(r.h, 0);
            RECT box;
            GetRgnBox(r.h, &box);
            EXPECT_GE(box.left, -kRegionLimit);
            EXPECT_GE(box.top, -kRegionLimit);
            EXPECT_LE(box.right, kRegionLimit);
            EXPECT_LE(box.bottom, kRegionLimit);
            for (int y = -700; y < 700; y += 7)
                for (int x = -700; x < 700; x += 7)
                    ASSERT_EQ(PtInRegion(r.h, x, y) != 0, Covered(pts, x, y, mode)) << x << "," << y;
        }
    }
}

TEST(GdiRegion, HugeRectanglesAndEllipsesAreCutToTheSameSquare)
{
    RegionGuard rect{CreateRectRgn(-2000000000, -2000000000, 2000000000, 2000000000)};
    RegionGuard ellipse{CreateEllipticRgn(-2000000000, -2000000000, 2000000000, 2000000000)};
    for (HRGN h : {rect.h, ellipse.h}) {
        RECT box;
        GetRgnBox(h, &box);
        EXPECT_EQ(box.left, -kRegionLimit);
        EXPECT_EQ(box.bottom, kRegionLimit);
        EXPECT_NE(PtInRegion(h, 0, 0), 0);
        EXPECT_NE(PtInRegion(h, kRegionLimit - 1, -kRegionLimit), 0);
    }
}
