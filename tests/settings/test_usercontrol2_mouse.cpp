// The picture-skinned scroll bar under the mouse: arrow clicks, presses on the track and thumb
// drags, with the Change and Scroll events they raise.
#include "tests/settings/scrollbar_fixture.h"

using namespace scrollbartest;
using testsupport::MouseClick;
using testsupport::MouseMove;
using testsupport::MousePress;
using testsupport::MouseRelease;

namespace {

using Box = win::PictureBox UserControl2::*;

}  // namespace

TEST_F(ScrollBarTest, AnArrowClickStepsBySmallChangeOnceAndRaisesChangeEvenAtTheEnd)
{
    const struct {
        const char* name;
        vb::Single w, h;
        Box box;
        Qt::MouseButton button;
        vb::Long start, expected;
    } cases[] = {
        {"down", 315, 3000, &UserControl2::picDN, Qt::LeftButton, 15, 16},
        {"down at Max", 315, 3000, &UserControl2::picDN, Qt::LeftButton, 20, 20},
        {"right", 3000, 315, &UserControl2::picRight, Qt::LeftButton, 15, 16},
        {"right at Max", 3000, 315, &UserControl2::picRight, Qt::RightButton, 20, 20},
        {"up", 315, 3000, &UserControl2::picUP, Qt::MiddleButton, 15, 14},
        {"left at Min", 3000, 315, &UserControl2::picLeft, Qt::LeftButton, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserControl2& b = Placed(c.w, c.h);
        b.SetValue(c.start);
        ResetCounts();
        MouseClick(&(b.*c.box), {3, 3}, c.button);
        EXPECT_EQ(b.Value(), c.expected);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(scrolls, 0);
    }
}

TEST_F(ScrollBarTest, AnArrowPressReleasedOutsideOrHeldDoesNotStep)
{
    UserControl2& b = Placed(3000, 315);
    b.SetValue(15);
    ResetCounts();
    MousePress(&b.picRight, {3, 3});
    MouseMove(&b.picRight, {4, 4}, Qt::LeftButton);
    MouseRelease(&b.picRight, {40, 3});
    MouseRelease(&b.picRight, {3, 3});  // no press before it
    EXPECT_EQ(b.Value(), 15);
    EXPECT_EQ(changes, 0);
}

TEST_F(ScrollBarTest, StepsBeyondThe32BitRangeStopAtTheEnds)
{
    UserControl2& b = Placed(3000, 315);
    b.SetMax(2147483647);
    b.SetValue(2147483647);
    b.SetSmallChange(5);
    MouseClick(&b.picRight, {3, 3});
    EXPECT_EQ(b.Value(), 2147483647);
    b.SetMax(100);
    b.SetMin(-100);
    b.SetMax(-1);
    b.SetMin(-2147483647 - 1);
    b.SetValue(-2147483647 - 1);
    MouseClick(&b.picLeft, {3, 3});
    EXPECT_EQ(b.Value(), -2147483647 - 1);
    EXPECT_EQ(Messages(), QStringList());
}

TEST_F(ScrollBarTest, APressOnTheTrackStepsByLargeChangeTowardsThePress)
{
    const struct {
        const char* name;
        vb::Single w, h;
        QPoint at;  // pixels of the track; the thumb of Value 10 lies at 90 along
        Qt::MouseButton button;
        vb::Long expected;
    } cases[] = {
        {"before, horizontal", 3000, 315, {30, 10}, Qt::LeftButton, 7},
        {"after, horizontal", 3000, 315, {150, 10}, Qt::RightButton, 13},
        {"before, vertical", 315, 3000, {10, 30}, Qt::MiddleButton, 7},
        {"after, vertical", 315, 3000, {10, 150}, Qt::LeftButton, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserControl2& b = Placed(c.w, c.h);
        b.SetLargeChange(3);
        b.SetValue(10);
        ResetCounts();
        MousePress(&b.picBG, c.at, c.button);
        MouseRelease(&b.picBG, c.at, c.button);
        EXPECT_EQ(b.Value(), c.expected);
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(ScrollBarTest, ADisabledBarTakesNoMouse)
{
    UserControl2& b = Placed(3000, 315);
    b.SetValue(10);
    b.SetEnabled(false);
    ResetCounts();
    MouseClick(&b.picRight, {3, 3});
    MousePress(&b.picBG, {150, 10});
    EXPECT_EQ(b.Value(), 10);
    EXPECT_EQ(changes, 0);
}

// The pointer in pixels of the track, handed to the thumb as the thumb keeps the mouse while
// pressed: every event is seen from the thumb's place at that moment.
class ThumbDrag : public ScrollBarTest {
protected:
    QPoint OnThumb(QPoint track) const { return track - bar->picTHUMB.pos(); }
    void Press(QPoint track) { MousePress(&bar->picTHUMB, OnThumb(track)); }
    void Move(QPoint track) { MouseMove(&bar->picTHUMB, OnThumb(track), Qt::LeftButton); }
    void Release(QPoint track) { MouseRelease(&bar->picTHUMB, OnThumb(track)); }
};

TEST_F(ThumbDrag, EveryStepThatMovesTheThumbRaisesScrollAndTheReleaseOneChange)
{
    // 147 pixels between the buttons' inner edges less the thumb: one unit a pixel.
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        UserControl2& b = vertical ? Placed(315, 3000) : Placed(3000, 315);
        b.SetMax(147);
        b.SetValue(0);
        ResetCounts();
        const auto along = [vertical](int at) { return vertical ? QPoint(10, at) : QPoint(at, 10); };
        ASSERT_EQ(vertical ? b.picTHUMB.y() : b.picTHUMB.x(), 16);
        Press(along(20));
        Move(along(30));
        Move(along(40));
        Move(along(600));  // past the end: the thumb stops at the second button
        Move(along(700));  // no further: nothing
        EXPECT_EQ(scrolledValues, (QList<vb::Long>{10, 20, 147}));
        EXPECT_EQ(vertical ? b.picTHUMB.y() : b.picTHUMB.x(), 163);
        EXPECT_EQ(changes, 0);
        Move(along(-50));  // back past the start
        EXPECT_EQ(b.Value(), 0);
        EXPECT_EQ(vertical ? b.picTHUMB.y() : b.picTHUMB.x(), 16);
        Release(along(-50));
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(scrolls, 4);
    }
}

TEST_F(ThumbDrag, APressThatDoesNotCarryTheThumbRaisesNothingAlsoAfterADrag)
{
    UserControl2& b = Placed(3000, 315);
    b.SetMax(147);
    b.SetValue(15);
    const int thumb = b.picTHUMB.x();
    ResetCounts();
    Press({thumb + 5, 10});
    Release({thumb + 5, 10});
    Press({thumb + 5, 10});
    Move({thumb + 15, 10});
    Release({thumb + 15, 10});
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(changes, 1);
    ResetCounts();
    Press({thumb + 15, 10});
    Move({thumb + 15, 2});  // across the bar only
    Release({thumb + 15, 2});
    Press({thumb + 12, 10});
    Release({thumb + 12, 10});
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(b.Value(), 25);
}

TEST_F(ThumbDrag, ATrackNoLongerThanTheThumbKeepsValueAtMin)
{
    UserControl2& b = Placed(255, 3000);
    b.SetButtonsVisible(false);
    b.SetHeight(200);
    b.SetValue(10);
    const QPoint at(5, b.picTHUMB.y() + 10);
    ResetCounts();
    Press(at);
    Move(at + QPoint(0, 2));
    Move(at + QPoint(0, 8));
    Release(at + QPoint(0, 8));
    EXPECT_EQ(b.Value(), 0);
    EXPECT_EQ(b.picTHUMB.y(), 0);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(ThumbDrag, AMoveWithoutAPressOnTheThumbDoesNothing)
{
    UserControl2& b = Placed(3000, 315);
    b.SetValue(5);
    ResetCounts();
    Move({80, 10});
    Release({80, 10});
    EXPECT_EQ(b.Value(), 5);
    EXPECT_EQ(scrolls + changes, 0);
}
