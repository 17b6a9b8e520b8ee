// Device contexts: Polygon, lines and pens, pixels, block transfers, region painting, memory
// contexts. Pictures are checked pixel by pixel.
#include "platform/gdi/canvas.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/region.h"
#include "tests/support/pixels.h"

#include <gtest/gtest.h>

using namespace gdi;
using testsupport::PixelMap;

namespace {

constexpr COLORREF kBack = RGB(255, 255, 255);
constexpr COLORREF kPen = RGB(0, 0, 0);
constexpr COLORREF kFill = RGB(255, 0, 0);
const std::map<int, char> kLegend = {{kBack, '.'}, {kPen, 'o'}, {kFill, '#'}};

// A white canvas whose DC draws red fills and a black solid pen.
void Prepare(Canvas& c)
{
    c.SetBackColor(kBack);
    c.SetForeColor(kPen);
    c.SetFillColor(kFill);
    c.SetFillStyle(0);
}

}  // namespace

TEST(GdiDc, PolygonFillWithoutPenLeavesRightAndBottomEdges)
{
    Canvas c(8, 6);
    Prepare(c);
    c.SetDrawStyle(PS_NULL);
    const POINT rect[] = {{1, 1}, {6, 1}, {6, 5}, {1, 5}};
    ASSERT_EQ(Polygon(c.hDC(), rect, 4), 1);
    const std::vector<std::string> expected = {
        "........",
        ".#####..",
        ".#####..",
        ".#####..",
        ".#####..",
        "........",
    };
    EXPECT_EQ(PixelMap(c.Image(), kLegend), expected);
}

TEST(GdiDc, PolygonOutlineCoversTheWholeBoundary)
{
    Canvas c(8, 6);
    Prepare(c);
    const POINT rect[] = {{1, 1}, {6, 1}, {6, 5}, {1, 5}};
    Polygon(c.hDC(), rect, 4);
    const std::vector<std::string> expected = {
        "........",
        ".oooooo.",
        ".o####o.",
        ".o####o.",
        ".o####o.",
        ".oooooo.",
    };
    EXPECT_EQ(PixelMap(c.Image(), kLegend), expected);
}

TEST(GdiDc, PolygonTriangleAndEvenOddHole)
{
    Canvas c(9, 9);
    Prepare(c);
    c.SetDrawStyle(PS_NULL);
    // An outer square and an inner one in one outline, joined by a seam at the top left.
    const POINT ring[] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0}, {2, 2}, {6, 2}, {6, 6}, {2, 6}, {2, 2}};
    Polygon(c.hDC(), ring, 10);
    const std::vector<std::string> expected = {
        "########.",
        "########.",
        "##....##.",
        "##....##.",
        "##....##.",
        "##....##.",
        "########.",
        "########.",
        ".........",
    };
    EXPECT_EQ(PixelMap(c.Image(), kLegend), expected);

    c.Cls();
    const POINT tri[] = {{1, 1}, {7, 1}, {1, 7}};
    Polygon(c.hDC(), tri, 3);
    const std::vector<std::string> triangle = {
        ".........",
        ".######..",
        ".#####...",
        ".####....",
        ".###.....",
        ".##......",
        ".#.......",
        ".........",
        ".........",
    };
    EXPECT_EQ(PixelMap(c.Image(), kLegend), triangle);
}

TEST(GdiDc, PolygonFillRuleFollowsSetPolyFillMode)
{
    Canvas c(21, 21);
    Prepare(c);
    c.SetDrawStyle(PS_NULL);
    const POINT star[] = {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}};
    Polygon(c.hDC(), star, 5);
    EXPECT_EQ(c.Point(10, 10), kBack);
    EXPECT_EQ(SetPolyFillMode(c.hDC(), WINDING), ALTERNATE);
    Polygon(c.hDC(), star, 5);
    EXPECT_EQ(c.Point(10, 10), kFill);
}

TEST(GdiDc, PolygonOffTheCanvasIsClipped)
{
    Canvas c(4, 4);
    Prepare(c);
    c.SetDrawStyle(PS_NULL);
    const POINT big[] = {{-100, -100}, {2, -100}, {2, 100}, {-100, 100}};
    Polygon(c.hDC(), big, 4);
    const std::vector<std::string> expected = {"##..", "##..", "##..", "##.."};
    EXPECT_EQ(PixelMap(c.Image(), kLegend), expected);
    EXPECT_EQ(Polygon(c.hDC(), big, 1), 0);
    EXPECT_EQ(Polygon(0, big, 4), 0);
}

TEST(GdiDc, LineToLeavesOutTheEndPoint)
{
    struct Case {
        POINT from, to;
        std::vector<std::string> map;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {4, 0}, {"oooo.", ".....", ".....", ".....", "....."}},
        {{4, 2}, {0, 2}, {".....", ".....", ".oooo", ".....", "....."}},
        {{0, 0}, {4, 4}, {"o....", ".o...", "..o..", "...o.", "....."}},
        {{1, 4}, {1, 0}, {".....", ".o...", ".o...", ".o...", ".o..."}},
        {{0, 0}, {4, 2}, {"oo...", "..oo.", ".....", ".....", "....."}},
        {{2, 2}, {2, 2}, {".....", ".....", ".....", ".....", "....."}},
    };
    for (const Case& k : cases) {
        Canvas c(5, 5);
        Prepare(c);
        MoveToEx(c.hDC(), k.from.x, k.from.y);
        ASSERT_EQ(LineTo(c.hDC(), k.to.x, k.to.y), 1);
        EXPECT_EQ(PixelMap(c.Image(), kLegend), k.map)
            << "(" << k.from.x << "," << k.from.y << ")-(" << k.to.x << "," << k.to.y << ")";
    }
}

TEST(GdiDc, ConnectedLinesMeetWithoutGapsAndMoveToExReportsThePosition)
{
    Canvas c(5, 5);
    Prepare(c);
    POINT old{-1, -1};
    MoveToEx(c.hDC(), 0, 0, &old);
    LineTo(c.hDC(), 4, 0);
    LineTo(c.hDC(), 4, 4);
    MoveToEx(c.hDC(), 1, 1, &old);
    EXPECT_EQ(old.x, 4);
    EXPECT_EQ(old.y, 4);
    const std::vector<std::string> expected = {"ooooo", "....o", "....o", "....o", "....."};
    EXPECT_EQ(PixelMap(c.Image(), kLegend), expected);
}

TEST(GdiDc, PenStyles)
{
    struct Case {
        int style;
        std::string row;
    };
    const std::vector<Case> cases = {
        {PS_SOLID, "oooooooooooooooooooo."},
        {PS_DOT, "ooo...ooo...ooo...oo."},
        {PS_NULL, "....................."},
    };
    for (const Case& k : cases) {
        Canvas c(21, 1);
        Prepare(c);
        c.SetDrawStyle(k.style);
        MoveToEx(c.hDC(), 0, 0);
        LineTo(c.hDC(), 20, 0);
        EXPECT_EQ(PixelMap(c.Image(), kLegend)[0], k.row) << "style " << k.style;
    }
    // The pattern runs on from one LineTo to the next and starts again at MoveToEx.
    Canvas c(10, 2);
    Prepare(c);
    c.SetDrawStyle(PS_DOT);
    MoveToEx(c.hDC(), 0, 0);
    LineTo(c.hDC(), 4, 0);
    LineTo(c.hDC(), 9, 0);
    MoveToEx(c.hDC(), 4, 1);
    LineTo(c.hDC(), 9, 1);
    const std::vector<std::string> expected = {"ooo...ooo.", "....ooo..."};
    EXPECT_EQ(PixelMap(c.Image(), kLegend), expected);
}

TEST(GdiDc, SetPixelAndGetPixel)
{
    Canvas c(3, 3);
    Prepare(c);
    EXPECT_EQ(SetPixel(c.hDC(), 1, 2, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(c.hDC(), 1, 2), RGB(1, 2, 3));
    EXPECT_EQ(c.Point(1, 2), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(c.hDC(), 0, 0), kBack);
    EXPECT_EQ(GetPixel(c.hDC(), 3, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(c.hDC(), -1, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(c.hDC(), 0, 3, kPen), CLR_INVALID);
    EXPECT_EQ(GetPixel(0, 0, 0), CLR_INVALID);
}

TEST(GdiDc, BitBltRasterOperations)
{
    const COLORREF src = RGB(0x12, 0x34, 0xF6);
    const COLORREF dst = RGB(0xF0, 0x0F, 0x55);
    struct Case {
        quint32 rop;
        COLORREF expected;
    };
    const std::vector<Case> cases = {
        {SRCCOPY, src},
        {SRCAND, src & dst},
        {SRCPAINT, src | dst},
        {MERGEPAINT, (~src | dst) & 0xFFFFFF},
        {SRCINVERT, src ^ dst},
        {NOTSRCCOPY, ~src & 0xFFFFFF},
        {DSTINVERT, ~dst & 0xFFFFFF},
        {BLACKNESS, 0},
        {WHITENESS, 0xFFFFFF},
    };
    Canvas from(2, 2);
    from.SetBackColor(src);
    for (const Case& k : cases) {
        Canvas to(4, 4);
        to.SetBackColor(dst);
        ASSERT_EQ(BitBlt(to.hDC(), 1, 1, 2, 2, from.hDC(), 0, 0, k.rop), 1);
        EXPECT_EQ(to.Point(1, 1), k.expected) << std::hex << k.rop;
        EXPECT_EQ(to.Point(2, 2), k.expected) << std::hex << k.rop;
        EXPECT_EQ(to.Point(0, 0), dst) << std::hex << k.rop;
        EXPECT_EQ(to.Point(3, 3), dst) << std::hex << k.rop;
    }
}

TEST(GdiDc, BitBltClipsToBothContextsAndHandlesOverlap)
{
    Canvas from(3, 3);
    from.SetBackColor(kFill);
    Canvas to(4, 4);
    to.SetBackColor(kBack);
    BitBlt(to.hDC(), 2, -1, 10, 10, from.hDC(), 0, 0, SRCCOPY);
    const std::vector<std::string> expected = {"..##", "..##", "....", "...."};
    EXPECT_EQ(PixelMap(to.Image(), kLegend), expected);

    // Moving a block within one context reads the source before writing.
    Canvas self(5, 1);
    self.SetBackColor(kBack);
    SetPixel(self.hDC(), 0, 0, kPen);
    SetPixel(self.hDC(), 1, 0, kFill);
    BitBlt(self.hDC(), 1, 0, 3, 1, self.hDC(), 0, 0, SRCCOPY);
    EXPECT_EQ(PixelMap(self.Image(), kLegend)[0], "oo#..");
    EXPECT_EQ(BitBlt(to.hDC(), 0, 0, 1, 1, 0, 0, 0, SRCCOPY), 0);
}

TEST(GdiDc, MaskThenSpriteShowsTheSpriteOverAnyBackground)
{
    // The mask is black where the sprite is and white around it; the sprite is drawn on white.
    const COLORREF sun = RGB(255, 200, 0);
    const COLORREF ray = RGB(250, 120, 10);
    Canvas mask(3, 3), sprite(3, 3);
    mask.SetBackColor(RGB(255, 255, 255));
    sprite.SetBackColor(RGB(255, 255, 255));
    SetPixel(mask.hDC(), 1, 1, 0);
    SetPixel(mask.hDC(), 1, 0, 0);
    SetPixel(sprite.hDC(), 1, 1, sun);
    SetPixel(sprite.hDC(), 1, 0, ray);

    Canvas map(5, 5);
    map.SetBackColor(RGB(120, 181, 254));
    SetPixel(map.hDC(), 2, 1, RGB(0, 192, 0));
    SetPixel(map.hDC(), 3, 3, RGB(0, 128, 0));
    QImage before = map.Image().copy();
    BitBlt(map.hDC(), 1, 1, 3, 3, mask.hDC(), 0, 0, MERGEPAINT);
    BitBlt(map.hDC(), 1, 1, 3, 3, sprite.hDC(), 0, 0, SRCAND);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            COLORREF want = testsupport::PixelAt(before, x, y);
            if (x == 2 && y == 2)
                want = sun;
            if (x == 2 && y == 1)
                want = ray;
            EXPECT_EQ(map.Point(x, y), want) << x << "," << y;
        }
}

TEST(GdiDc, PaintRgnUsesTheFillAndFillRgnTheBrush)
{
    Canvas c(6, 6);
    Prepare(c);
    HRGN corners = CreateRectRgn(0, 0, 6, 6);
    HRGN inner = CreateRectRgn(1, 1, 5, 5);
    CombineRgn(corners, corners, inner, RGN_XOR);
    EXPECT_EQ(PaintRgn(c.hDC(), corners), 1);
    HBRUSH black = CreateSolidBrush(kPen);
    HRGN dot = CreateRectRgn(2, 2, 3, 3);
    EXPECT_EQ(FillRgn(c.hDC(), dot, black), 1);
    const std::vector<std::string> expected = {
        "######",
        "#....#",
        "#.o..#",
        "#....#",
        "#....#",
        "######",
    };
    EXPECT_EQ(PixelMap(c.Image(), kLegend), expected);
    // A transparent fill paints nothing.
    c.SetFillStyle(1);
    c.SetFillColor(kPen);
    PaintRgn(c.hDC(), inner);
    EXPECT_EQ(PixelMap(c.Image(), kLegend), expected);
    EXPECT_EQ(FillRgn(c.hDC(), dot, dot), 0);
    EXPECT_EQ(PaintRgn(c.hDC(), 0), 0);
    for (HGDIOBJ h : {corners, inner, dot, black})
        EXPECT_EQ(DeleteObject(h), 1);
}

TEST(GdiDc, DrawModesMixPenAndScreen)
{
    const COLORREF screen = RGB(0x3C, 0xC3, 0x99);
    const COLORREF pen = RGB(0xF0, 0x0F, 0x55);
    struct Case {
        int mode;
        COLORREF expected;
    };
    const std::vector<Case> cases = {
        {R2_COPYPEN, pen},
        {R2_MASKPEN, pen & screen},
        {R2_NOTMASKPEN, ~(pen & screen) & 0xFFFFFF},
        {R2_XORPEN, pen ^ screen},
        {R2_NOT, ~screen & 0xFFFFFF},
        {R2_MERGEPEN, pen | screen},
        {R2_NOP, screen},
        {R2_BLACK, 0},
        {R2_WHITE, 0xFFFFFF},
    };
    for (const Case& k : cases) {
        Canvas c(3, 1);
        c.SetBackColor(screen);
        c.SetForeColor(pen);
        c.SetDrawMode(k.mode);
        MoveToEx(c.hDC(), 0, 0);
        LineTo(c.hDC(), 2, 0);
        EXPECT_EQ(c.Point(0, 0), k.expected) << "mode " << k.mode;
        EXPECT_EQ(c.Point(2, 0), screen) << "mode " << k.mode;
    }
}

TEST(GdiDc, MemoryContextAndBitmaps)
{
    Canvas screen(4, 4);
    screen.SetBackColor(kBack);
    HDC mem = CreateCompatibleDC(screen.hDC());
    ASSERT_NE(mem, 0);
    HBITMAP bmp = CreateCompatibleBitmap(screen.hDC(), 2, 2);
    ASSERT_NE(bmp, 0);
    EXPECT_EQ(GetPixel(mem, 0, 0), RGB(0, 0, 0));  // the 1 x 1 bitmap of a new context
    EXPECT_EQ(GetPixel(mem, 1, 0), CLR_INVALID);
    HGDIOBJ old = SelectObject(mem, bmp);
    EXPECT_NE(old, 0);
    EXPECT_EQ(GetPixel(mem, 1, 1), RGB(0, 0, 0));
    SetPixel(mem, 1, 1, kFill);
    BitBlt(screen.hDC(), 2, 2, 2, 2, mem, 0, 0, SRCCOPY);
    EXPECT_EQ(screen.Point(3, 3), kFill);
    EXPECT_EQ(screen.Point(2, 2), RGB(0, 0, 0));
    EXPECT_EQ(screen.Point(1, 1), kBack);

    // A selected bitmap cannot be deleted, nor selected into a second context.
    EXPECT_EQ(DeleteObject(bmp), 0);
    HDC other = CreateCompatibleDC(0);
    EXPECT_EQ(SelectObject(other, bmp), 0);
    EXPECT_EQ(SelectObject(mem, old), bmp);
    EXPECT_EQ(DeleteObject(bmp), 1);
    EXPECT_EQ(DeleteObject(old), 0);  // the default bitmap stays
    EXPECT_EQ(DeleteDC(other), 1);
    EXPECT_EQ(DeleteDC(mem), 1);
    EXPECT_EQ(DeleteDC(mem), 0);
    EXPECT_EQ(DeleteDC(screen.hDC()), 0);  // a canvas owns its context
    EXPECT_EQ(CreateCompatibleBitmap(0, 0, 5), 0);
}

TEST(GdiDc, LinesFarBeyondTheCanvasAreClippedWithTheirPattern)
{
    Canvas c(9, 3);
    Prepare(c);
    MoveToEx(c.hDC(), -50000000, 1);
    LineTo(c.hDC(), 50000000, 1);
    c.SetDrawStyle(PS_DOT);
    // The dots keep their phase from the unseen start of the line.
    MoveToEx(c.hDC(), -3, 0);
    LineTo(c.hDC(), 9, 0);
    MoveToEx(c.hDC(), 12, 2);
    LineTo(c.hDC(), -1, 2);
    const std::vector<std::string> expected = {"...ooo...", "ooooooooo", "o...ooo.."};
    EXPECT_EQ(PixelMap(c.Image(), kLegend), expected);

    c.Cls();
    c.SetDrawStyle(PS_SOLID);
    MoveToEx(c.hDC(), -100, -100);
    LineTo(c.hDC(), 104, 104);
    EXPECT_EQ(c.Point(0, 0), kPen);
    EXPECT_EQ(c.Point(2, 2), kPen);
    EXPECT_EQ(c.Point(2, 1), kBack);

    // Beyond GDI's 27-bit coordinates nothing is drawn.
    const POINT huge[] = {{0, 0}, {1 << 27, 0}, {0, 5}};
    EXPECT_EQ(Polygon(c.hDC(), huge, 3), 0);
    EXPECT_EQ(CreatePolygonRgn(huge, 3, ALTERNATE), 0);
}

TEST(GdiDc, AnOutlinePartlyOffTheCanvasKeepsItsPatternAcrossTheUnseenEdges)
{
    // The same dashed and dotted outlines on a canvas that holds them whole and, moved, on one
    // that shows a corner: the corner's pixels agree, the pattern carried over edges that lie
    // wholly off the small canvas.
    const std::vector<POINT> shape = {{2, 2}, {70, 5}, {66, 40}, {30, 44}, {35, 20}, {4, 38}};
    for (int style : {PS_DOT, PS_DASH, PS_DASHDOT, PS_SOLID}) {
        Canvas whole(80, 50), corner(20, 16);
        for (Canvas* c : {&whole, &corner}) {
            Prepare(*c);
            c->SetDrawStyle(style);
        }
        Polygon(whole.hDC(), shape.data(), int(shape.size()));
        std::vector<POINT> moved = shape;
        for (POINT& p : moved)
            p = {p.x - 52, p.y - 28};
        Polygon(corner.hDC(), moved.data(), int(moved.size()));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(corner.Point(x, y), whole.Point(x + 52, y + 28)) << style << " at " << x << "," << y;
    }
}
