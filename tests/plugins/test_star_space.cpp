// The 3D star views' work: the star file, the greys, the turn and its projection, the drawing,
// the buttons' steps and the drag.
#include "plugins/starfield/space.h"

#include "platform/gdi/types.h"
#include "tests/support/program_folder.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

using namespace starfield;

namespace {

constexpr qint32 kWhite = gdi::RGB(255, 255, 255);

QStringList StarLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("%1, 0.5, 12.3, %2, %3, %4, 1.5, Звезда %1").arg(i).arg(i * 10).arg(-i * 20).arg(i * 30);
    return lines;
}

// A picture as the planetarium's: 400 pixels, +-80000 across.
struct View {
    View()
    {
        canvas.SetBackColor(gdi::RGB(0, 0, 0));
        canvas.SetForeColor(kWhite);
        SetView(canvas, kStartHalf);
    }
    qint32 At(double x, double y) const { return canvas.Point(float(x), float(y)); }
    gdi::Canvas canvas{400, 400};
};

// Every star at the origin but one.
Stars OneStar(double x, double y, float z)
{
    Stars stars;
    for (int i = 0; i < kStarCount; ++i)
        stars.StarColor[i] = QString::number(gdi::RGB(100, 100, 100));
    stars.StarX[7] = x;
    stars.StarY[7] = y;
    stars.StarZ[7] = z;
    stars.StarColor[7] = QString::number(gdi::RGB(37, 37, 37));
    stars.StarName[7] = QStringLiteral("Вега");
    return stars;
}

}  // namespace

TEST(StarFile, ReadsTheRecordsFieldByFieldAndGivesEachAGrey)
{
    testsupport::TempProgramFolder folder;
    QStringList lines = StarLines(kStarCount);
    lines[3] = QStringLiteral("3,0,0,  -1.5e3 ,2.25,-7,0,\"Альфа, Беты\"");
    lines << QStringLiteral("not a record at all");  // past the last record: not read
    ASSERT_TRUE(folder.WriteLines("data1.txt", lines));
    Stars stars;
    ReadStars(folder.FilePath("data1.txt"), stars);
    EXPECT_EQ(stars.StarX[3], -1500);
    EXPECT_EQ(stars.StarY[3], 2.25);
    EXPECT_EQ(stars.StarZ[3], -7.f);
    EXPECT_EQ(stars.StarName[3], QStringLiteral("Альфа, Беты"));
    EXPECT_EQ(stars.StarX[1198], 11980);
    EXPECT_EQ(stars.StarZ[1198], 1198 * 30.f);
    EXPECT_EQ(stars.StarW[1198], 1.5f);
    EXPECT_EQ(stars.StarName[1198], QStringLiteral("Звезда 1198"));
    for (const QString& color : stars.StarColor) {
        const int c = color.toInt();
        const int g = gdi::GetRValue(c);
        EXPECT_EQ(c, gdi::RGB(g, g, g));
        EXPECT_LE(g, 254);
    }
}

TEST(StarFile, AMissingFileIs53AndAShortOne62)
{
    testsupport::TempProgramFolder folder;
    Stars stars;
    EXPECT_EQ(testsupport::VbErrorOf([&] { ReadStars(folder.FilePath("data1.txt"), stars); }), 53);
    ASSERT_TRUE(folder.WriteLines("data1.txt", StarLines(kStarCount - 1)));
    EXPECT_EQ(testsupport::VbErrorOf([&] { ReadStars(folder.FilePath("data1.txt"), stars); }), 62);
}

TEST(Greys, RunFrom0To254)
{
    struct Case {
        double r;
        int g;
    };
    for (const Case c : {Case{0, 0}, Case{0.5, 127}, Case{0.9999999, 254}, Case{100.5 / 255, 100}})
        EXPECT_EQ(GreyOf(c.r), gdi::RGB(c.g, c.g, c.g)) << c.r;
    for (int i = 0; i < 1000; ++i) {
        const double r = Rnd();
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 1);
    }
}

TEST(Turn, AtAllAnglesZeroDropsTheDepth)
{
    const QPointF p = Turn(ViewAngles{})(40000, -20000, 30000);
    EXPECT_DOUBLE_EQ(p.x(), 40000);
    EXPECT_DOUBLE_EQ(p.y(), -20000);
}

TEST(Turn, TakesDegreesWith314ForPi)
{
    // AngA 90 turns x onto y, by 3.14 and not pi: a small remainder of x stays.
    const QPointF p = Turn(ViewAngles{90.0, {}, 0})(1000, 0, 0);
    EXPECT_NEAR(p.x(), 1000 * std::cos(90 * 3.14 / 180), 1e-9);
    EXPECT_NEAR(p.y(), 1000 * std::sin(90 * 3.14 / 180), 1e-9);
    EXPECT_GT(p.x(), 0.7);
}

TEST(DrawStars, AtAllAnglesZeroAStarStandsAtItsXAndY)
{
    View view;
    const Stars stars = OneStar(40000, -20000, 12345);
    DrawStars(view.canvas, stars, ViewAngles{}, Layers{false, true, false});
    EXPECT_EQ(view.At(40000, -20000), gdi::RGB(37, 37, 37));
    EXPECT_EQ(view.At(0, 0), gdi::RGB(100, 100, 100));
    EXPECT_EQ(view.At(40000, 20000), gdi::RGB(0, 0, 0));
}

TEST(DrawStars, WithTheColourBoxOffEveryStarIsWhiteAndTheGreysComeBack)
{
    View view;
    const Stars stars = OneStar(40000, -20000, 0);
    DrawStars(view.canvas, stars, ViewAngles{}, Layers{false, false, false});
    EXPECT_EQ(view.At(40000, -20000), kWhite);
    EXPECT_EQ(view.At(0, 0), kWhite);
    DrawStars(view.canvas, stars, ViewAngles{}, Layers{false, true, false});
    EXPECT_EQ(view.At(40000, -20000), gdi::RGB(37, 37, 37));
}

TEST(DrawStars, AxesInRedGreenAndBlueAndAtAngB90TheZAxisPointsDown)
{
    View view;
    const Stars stars = OneStar(0, 0, 0);
    DrawStars(view.canvas, stars, ViewAngles{}, Layers{true, true, false});
    EXPECT_EQ(view.At(25000, 0), gdi::RGB(255, 0, 0));
    EXPECT_EQ(view.At(0, 25000), gdi::RGB(0, 255, 0));
    // The z axis is seen end on.
    EXPECT_EQ(view.At(0, -25000), gdi::RGB(0, 0, 0));

    DrawStars(view.canvas, stars, ViewAngles{{}, 90.0, 0}, Layers{true, true, false});
    EXPECT_EQ(view.At(0, -25000), gdi::RGB(0, 0, 255));
    EXPECT_EQ(view.At(0, 25000), gdi::RGB(0, 0, 0));
    EXPECT_EQ(view.At(25000, 0), gdi::RGB(255, 0, 0));
}

TEST(DrawStars, NamesAreWrittenAtTheirStarsOnlyWhenAsked)
{
    View view;
    const Stars stars = OneStar(40000, -20000, 0);
    auto whiteRightOfStar = [&] {
        int count = 0;
        const QPointF at = view.canvas.ToPixels(40000, -20000);
        for (int x = int(at.x()) + 1; x < int(at.x()) + 30; ++x)
            for (int y = int(at.y()); y < int(at.y()) + 14; ++y)
                count += view.canvas.Image().pixel(x, y) == 0xFFFFFFFF;
        return count;
    };
    DrawStars(view.canvas, stars, ViewAngles{}, Layers{false, true, false});
    EXPECT_EQ(whiteRightOfStar(), 0);
    DrawStars(view.canvas, stars, ViewAngles{}, Layers{false, true, true});
    EXPECT_GT(whiteRightOfStar(), 5);
}

// Names piled on each other read as none: one that would cover a name written before is left
// out, one clear of the others is written.
TEST(DrawStars, ANameThatWouldCoverOneWrittenBeforeIsLeftOut)
{
    Stars stars = OneStar(40000, -20000, 0);
    stars.StarX[8] = 41000;  // a few pixels right of Вега, its name over Вега's
    stars.StarY[8] = -20500;
    stars.StarName[8] = QStringLiteral("Денеб");
    stars.StarX[9] = -40000;
    stars.StarY[9] = 20000;
    stars.StarName[9] = QStringLiteral("Сириус");
    View named, unnamed;
    DrawStars(named.canvas, stars, ViewAngles{}, Layers{false, true, true});
    stars.StarName[8].clear();
    DrawStars(unnamed.canvas, stars, ViewAngles{}, Layers{false, true, true});
    EXPECT_EQ(named.canvas.Image(), unnamed.canvas.Image());
    int sirius = 0;
    const QPointF at = named.canvas.ToPixels(-40000, 20000);
    for (int x = int(at.x()) + 1; x < int(at.x()) + 40; ++x)
        for (int y = int(at.y()); y < int(at.y()) + 14; ++y)
            sirius += named.canvas.Image().pixel(x, y) == 0xFFFFFFFF;
    EXPECT_GT(sirius, 5);
}

TEST(TurnButtons, AddOneAndWrapTo1At360)
{
    struct Case {
        Angle angle;
        double next;
    };
    for (const Case& c : {Case{{}, 1}, Case{0.0, 1}, Case{358.0, 359}, Case{359.0, 1}, Case{359.5, 1}, Case{-3.5, -2.5}})
        EXPECT_EQ(TurnByOne(c.angle), c.next) << c.angle.value_or(-999);
}

TEST(Zoom, InStopsAt1000AndOutHasNoLimit)
{
    EXPECT_EQ(ZoomIn(10000), 1000);
    EXPECT_EQ(ZoomIn(1000), 1000);
    EXPECT_EQ(ZoomIn(25000), 15000);
    float half = kStartHalf;
    for (int press = 0; press < 8; ++press) {
        half = ZoomIn(half);
        ASSERT_GT(half, 0);
    }
    EXPECT_EQ(half, 1000);
    EXPECT_EQ(ZoomOut(1000), 11000);
    EXPECT_EQ(ZoomOut(1e9f), 1e9f + 10000);
}

TEST(Drag, TurnsAngCAcrossAndAngBUpAndDownAThousandUnitsADegree)
{
    ViewAngles angles{{}, {}, 10};
    Drag drag;
    EXPECT_FALSE(drag.Move(5000, 0, angles, false));  // no button down
    drag.Press(1000, 2000, angles);
    ASSERT_TRUE(drag.Move(6000, -1000, angles, false));
    EXPECT_FLOAT_EQ(angles.AngC, 15);
    EXPECT_DOUBLE_EQ(angles.AngB.value(), 3);
    drag.Release();
    EXPECT_FALSE(drag.Move(0, 0, angles, false));
    EXPECT_FLOAT_EQ(angles.AngC, 15);
}

TEST(Drag, GoesOnBelow0AndPast360UnlessClampedTo0And359)
{
    struct Case {
        bool clamp;
        double x;
        float y;
        float c;
        double b;
    };
    for (const Case& k : {Case{false, -50000, 70000, -50, -70}, Case{true, -50000, 70000, 0, 0},
                          Case{false, 500000, -400000, 500, 400}, Case{true, 500000, -400000, 359, 359},
                          Case{true, 359500, -359500, 359.5f, 359.5}}) {
        ViewAngles angles;
        Drag drag;
        drag.Press(0, 0, angles);
        drag.Move(k.x, k.y, angles, k.clamp);
        EXPECT_FLOAT_EQ(angles.AngC, k.c) << k.clamp << " " << k.x;
        EXPECT_DOUBLE_EQ(angles.AngB.value(), k.b) << k.clamp << " " << k.y;
    }
}

TEST(AngleText, IsEmptyWhileUnset)
{
    EXPECT_EQ(AngleText({}), QString());
    EXPECT_EQ(AngleText(1.0), QStringLiteral("1"));
}
