// The Moon window and its about window: the shadow drawn over the full Moon, the phase of now
// in Universal Time under the zone's label, the picked date and time, and the about window.
#include "plugins/moon/form1.h"
#include "plugins/moon/moonphase.h"
#include "plugins/moon/moons.h"

#include "platform/vb/clock.h"
#include "platform/win/timezone.h"
#include "tests/support/mouse.h"
#include "tests/support/pixels.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int kShadow = gdi::RGB(10, 10, 10);

vb::DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return vb::DateSerial(y, mo, d) + vb::TimeSerial(h, mi, s);
}

// A white 200 x 200 picture box, so that the shadow is all that is dark.
class DrawPhaseTest : public ::testing::Test {
protected:
    DrawPhaseTest()
    {
        box.SetBorderStyle(0);
        box.SetAutoRedraw(true);
        box.resize(200, 200);
        box.Canvas().SetBackColor(gdi::RGB(255, 255, 255));
    }
    int Pixel(int x, int y) { return testsupport::PixelAt(box.Canvas().Image(), x, y); }
    int ShadowCount()
    {
        const QImage& image = box.Canvas().Image();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += testsupport::PixelAt(image, x, y) == kShadow;
        return count;
    }
    void Draw(vb::Single p) { MoonPhase::DrawPhase(p, box); }

    win::PictureBox box;
};

TEST_F(DrawPhaseTest, NewMoonShadowsTheWholeDisc)
{
    Draw(0);
    for (const QPoint p : {QPoint(100, 100), QPoint(10, 100), QPoint(189, 100), QPoint(100, 10), QPoint(100, 190)})
        EXPECT_EQ(Pixel(p.x(), p.y()), kShadow) << p.x() << "," << p.y();
    // Outside the disc nothing is drawn.
    EXPECT_EQ(Pixel(5, 5), gdi::RGB(255, 255, 255));
    EXPECT_EQ(Pixel(195, 195), gdi::RGB(255, 255, 255));
}

// The first quarter is lit on the right, the last on the left.
TEST_F(DrawPhaseTest, QuartersShadowOneHalf)
{
    Draw(90);
    EXPECT_EQ(Pixel(50, 100), kShadow);
    EXPECT_EQ(Pixel(150, 100), gdi::RGB(255, 255, 255));
    Draw(270);
    EXPECT_EQ(Pixel(50, 100), gdi::RGB(255, 255, 255));
    EXPECT_EQ(Pixel(150, 100), kShadow);
}

TEST_F(DrawPhaseTest, AnAngleOfAFullTurnOrMoreIsReducedInPlace)
{
    vb::Single p = 362.3f;
    MoonPhase::DrawPhase(p, box);
    EXPECT_EQ(p, 2.0f);
    const int reduced = ShadowCount();
    Draw(2);
    EXPECT_EQ(ShadowCount(), reduced);
    EXPECT_GT(reduced, 25000);  // nearly the whole disc of 31,400 pixels
}

TEST_F(DrawPhaseTest, FullMoonClearsTheShadowOfBefore)
{
    Draw(90);
    ASSERT_GT(ShadowCount(), 0);
    Draw(180);
    EXPECT_EQ(ShadowCount(), 0);
}

// After the full moon the shadow grows from the right limb.
TEST_F(DrawPhaseTest, WaningShadowHangsOnTheRight)
{
    vb::Single p = 200;
    MoonPhase::DrawPhase(p, box);
    EXPECT_FLOAT_EQ(p, 20);
    EXPECT_EQ(Pixel(195, 100), kShadow);
    EXPECT_EQ(Pixel(100, 100), gdi::RGB(255, 255, 255));
    EXPECT_EQ(Pixel(10, 100), gdi::RGB(255, 255, 255));
}

class MoonsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win::testing::SetTimeZone(win::TIME_ZONE_INFORMATION{-180, 0, 0}, win::TIME_ZONE_ID_UNKNOWN);
        MoonPhase::Reset();
    }
    void TearDown() override
    {
        win::Unload<Moon::Form1>();
        win::Unload<Moon::Moons>();
        win::testing::FlushUnloaded();
        win::testing::SetTimeZone(std::nullopt);
    }
    vb::FixedClock clock{QDateTime(QDate(2026, 12, 27), QTime(15, 30, 10))};
};

TEST_F(MoonsTest, LoadShowsThePhaseOfNowInUniversalTime)
{
    Moon::Moons& w = win::DefaultInstance<Moon::Moons>();
    EXPECT_EQ(w.size(), QSize(226, 322));
    EXPECT_EQ(w.ThePhase.size(), QSize(204, 204));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Фазы Луны..."));
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("Фаза Луны (GMT +03:00)"));
    EXPECT_NEAR(MoonPhase::MoonDate.serial, At(2026, 12, 27, 12, 30, 10).serial, 1e-6);
    EXPECT_EQ(w.DTPicker2.text(), QStringLiteral("15:30:10"));
    EXPECT_EQ(w.DTPicker1.text(), QStringLiteral("22.11.2003 суббота"));
}

TEST_F(MoonsTest, ArrowTakesThePickedDateAndTimeAsTheyAre)
{
    Moon::Moons& w = win::DefaultInstance<Moon::Moons>();
    w.Command1_Click();
    EXPECT_NEAR(MoonPhase::MoonDate.serial, At(2003, 11, 22, 15, 30, 10).serial, 1e-6);
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("Фаза Луны (GMT +03:00)"));
    w.DTPicker1.SetValue(At(1994, 1, 27, 8));
    w.DTPicker2.SetValue(vb::TimeSerial(13, 23, 0));
    w.Command1_Click();
    EXPECT_NEAR(MoonPhase::MoonDate.serial, At(1994, 1, 27, 13, 23).serial, 1e-6);
    // The full moon of that instant: the picture shows without shadow around its centre.
    const QImage& image = w.ThePhase.Canvas().Image();
    EXPECT_NE(testsupport::PixelAt(image, 100, 100), kShadow);
}

TEST_F(MoonsTest, TShowsNowAgainWithoutTouchingThePickers)
{
    Moon::Moons& w = win::DefaultInstance<Moon::Moons>();
    w.DTPicker2.SetValue(vb::TimeSerial(1, 2, 3));
    w.Command1_Click();
    clock.Set(QDateTime(QDate(2026, 12, 28), QTime(0, 0, 0)));
    w.Command3_Click();
    EXPECT_NEAR(MoonPhase::MoonDate.serial, At(2026, 12, 27, 21).serial, 1e-6);
    EXPECT_EQ(w.DTPicker2.text(), QStringLiteral("01:02:03"));
}

// The search lets events run: a window closed meanwhile stays closed.
TEST_F(MoonsTest, AWindowClosedDuringTheSearchIsNotLoadedAgain)
{
    Moon::Moons& w = win::DefaultInstance<Moon::Moons>();
    QTimer::singleShot(0, [] { win::Unload<Moon::Moons>(); });
    w.Command3_Click();
    EXPECT_FALSE(win::IsLoaded<Moon::Moons>());
}

TEST_F(MoonsTest, QuestionMarkShowsTheAboutWindowAndAClickClosesIt)
{
    Moon::Moons& w = win::DefaultInstance<Moon::Moons>();
    testsupport::MouseClick(&w.Command2, QPoint(5, 5));
    ASSERT_TRUE(win::IsLoaded<Moon::Form1>());
    Moon::Form1& about = win::DefaultInstance<Moon::Form1>();
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(about.size(), QSize(228, 127));
    EXPECT_EQ(about.Label1.Caption(), QStringLiteral("Tavoro Studio"));
    // A click on the credit goes to the window too.
    const QPoint credit = about.Label3.geometry().center();
    EXPECT_EQ(about.childAt(credit), nullptr);
    testsupport::MouseClick(&about, credit);
    win::testing::FlushUnloaded();
    EXPECT_FALSE(win::IsLoaded<Moon::Form1>());
}

}  // namespace
