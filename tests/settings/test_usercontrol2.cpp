// The picture-skinned scroll bar: its setters and their messages, the layout, the first layout
// of a newly placed bar and the picture setters.
#include "tests/settings/scrollbar_fixture.h"

#include "platform/vb/regional.h"

using namespace scrollbartest;

namespace {

using Box = win::PictureBox UserControl2::*;

QRect Rect(const win::PictureBox& box) { return {int(box.Left()), int(box.Top()), int(box.Width()), int(box.Height())}; }

}  // namespace

TEST_F(ScrollBarTest, TheValueSetterClampsIntoTheRangeAndAlwaysRaisesChange)
{
    const struct {
        vb::Long set, expected;
    } cases[] = {{25, 20}, {-3, 0}, {7, 7}, {20, 20}, {0, 0}};
    UserControl2& b = Placed(3000, 315);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        b.SetValue(10);
        ResetCounts();
        b.SetValue(c.set);
        EXPECT_EQ(b.Value(), c.expected);
        EXPECT_EQ(changes, 1);
    }
    EXPECT_EQ(Messages(), QStringList());
}

TEST_F(ScrollBarTest, StepsOutsideOneTo32767AreRefusedWithAMessageAndBecomeOne)
{
    using Setter = void (UserControl2::*)(vb::Long);
    using Getter = vb::Long (UserControl2::*)() const;
    const struct {
        const char* name;
        Setter set;
        Getter get;
        vb::Long value, expected;
        bool refused;
    } cases[] = {
        {"LargeChange 0", &UserControl2::SetLargeChange, &UserControl2::LargeChange, 0, 1, true},
        {"LargeChange 40000", &UserControl2::SetLargeChange, &UserControl2::LargeChange, 40000, 1, true},
        {"LargeChange 32767", &UserControl2::SetLargeChange, &UserControl2::LargeChange, 32767, 32767, false},
        {"SmallChange -1", &UserControl2::SetSmallChange, &UserControl2::SmallChange, -1, 1, true},
        {"SmallChange 32768", &UserControl2::SetSmallChange, &UserControl2::SmallChange, 32768, 1, true},
        {"SmallChange 5", &UserControl2::SetSmallChange, &UserControl2::SmallChange, 5, 5, false},
    };
    UserControl2& b = Placed(3000, 315);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        b.SetLargeChange(7);
        b.SetSmallChange(3);
        win::testing::Clear();
        (b.*c.set)(c.value);
        EXPECT_EQ((b.*c.get)(), c.expected);
        EXPECT_EQ(Messages(), c.refused ? QStringList{kInvalid} : QStringList());
    }
}

TEST_F(ScrollBarTest, RangesThatAreNoRangeOrTooWideAreRefusedWithTheirMessages)
{
    const vb::RegionalOverride russian(vb::Regional::Russian());
    const QString grouped = QStringLiteral("2\u00A0147\u00A0483\u00A0647");
    const struct {
        const char* name;
        vb::Long min0, max0;
        bool setMax;
        vb::Long value;
        QString message;  // empty: accepted
        vb::Long min1, max1;
    } cases[] = {
        {"Max to Min", 0, 20, true, 0, kLarger, 0, 20},
        {"Max below Min", 5, 20, true, 3, kLarger, 5, 20},
        {"Min to Max", 0, 20, false, 20, kLarger, 0, 20},
        {"Min too far below Max", 0, 2147483647, false, -1, kDifference + grouped, 0, 2147483647},
        {"Max too far above Min", -1, 20, true, 2147483647, kDifference + "2147483647", -1, 20},
        {"the widest range", -1, 20, true, 2147483646, "", -1, 2147483646},
        {"Min lowered", 0, 20, false, -5, "", -5, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserControl2& b = Placed(3000, 315);
        b.SetMax(c.max0);
        b.SetMin(c.min0);
        b.SetValue(10);
        Watch();
        c.setMax ? b.SetMax(c.value) : b.SetMin(c.value);
        EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(b.Min(), c.min1);
        EXPECT_EQ(b.Max(), c.max1);
        // A refused end changes nothing, an accepted one goes through the value setter.
        EXPECT_EQ(b.Value(), 10);
        EXPECT_EQ(changes, c.message.isEmpty() ? 1 : 0);
    }
}

TEST_F(ScrollBarTest, AnEndMovedPastValueTakesValueWithIt)
{
    UserControl2& b = Placed(3000, 315);
    b.SetValue(15);
    ResetCounts();
    b.SetMax(10);
    EXPECT_EQ(b.Value(), 10);
    EXPECT_EQ(changes, 1);
    b.SetMin(12);
    EXPECT_EQ(b.Value(), 10);  // 12 is not below Max 10: refused
    b.SetMin(-4);
    b.SetValue(-4);
    b.SetMin(3);
    EXPECT_EQ(b.Value(), 3);
}

TEST_F(ScrollBarTest, TheAlignmentFitsTheOrientationAndAForeignOneLeavesTheLayoutAlone)
{
    const struct {
        vb::Long orientation, set, expected;
    } cases[] = {{0, 1, 4}, {1, 5, 2}, {1, 7, 7}, {0, 7, 7}, {1, 0, 0}, {0, 3, 3}, {0, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orientation << " " << c.set);
        UserControl2& b = Placed(3000, 315);
        b.SetOrientation(c.orientation);
        const QRect first = Rect(c.orientation ? b.picUP : b.picLeft);
        const QRect second = Rect(c.orientation ? b.picDN : b.picRight);
        const QRect thumb = Rect(b.picTHUMB);
        b.SetThumbAlignment(c.set);
        EXPECT_EQ(b.ThumbAlignment(), c.expected);
        if (c.set != 7 && c.set != -1)
            continue;
        b.Move(0, 0, 4500, 600);
        b.SetValue(20);
        EXPECT_EQ(b.picBG.Width(), 4500);  // the track still follows
        EXPECT_EQ(Rect(c.orientation ? b.picUP : b.picLeft), first);
        EXPECT_EQ(Rect(c.orientation ? b.picDN : b.picRight), second);
        // Across the bar the thumb stays; along it the value setter still places it.
        EXPECT_EQ(c.orientation ? b.picTHUMB.Left() : b.picTHUMB.Top(), c.orientation ? thumb.left() : thumb.top());
    }
}

TEST_F(ScrollBarTest, ANewlyPlacedBarTakesItsOrientationFromItsFirstSize)
{
    const struct {
        vb::Single w, h;
        vb::Long orientation, alignment;
        vb::Single width, height;
    } cases[] = {
        {255, 3000, 1, 1, 315, 3000},
        {3000, 255, 0, 4, 3000, 315},
        {600, 600, 1, 1, 315, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        UserControl2& b = Placed(c.w, c.h, false);
        EXPECT_EQ(b.Orientation(), c.orientation);
        EXPECT_EQ(b.ThumbAlignment(), c.alignment);
        EXPECT_EQ(b.Width(), c.width);
        EXPECT_EQ(b.Height(), c.height);
        EXPECT_EQ(Rect(b.picBG), QRect(0, 0, c.width, c.height));
        const bool vertical = c.orientation == 1;
        EXPECT_EQ(b.picUP.Visible(), vertical);
        EXPECT_EQ(b.picDN.Visible(), vertical);
        EXPECT_EQ(b.picLeft.Visible(), !vertical);
        EXPECT_EQ(b.picRight.Visible(), !vertical);
        // The second button at the far end, the thumb right after the first.
        if (vertical) {
            EXPECT_EQ(Rect(b.picDN), QRect(0, int(c.height) - 240, 315, 240));
            EXPECT_EQ(b.picTHUMB.Top(), 240);
        } else {
            EXPECT_EQ(Rect(b.picRight), QRect(int(c.width) - 240, 0, 240, 315));
            EXPECT_EQ(b.picTHUMB.Left(), 240);
        }
        // Later sizes lay it out without choosing again.
        b.Move(0, 0, 6000, 300);
        EXPECT_EQ(b.Orientation(), c.orientation);
        EXPECT_EQ(b.Height(), 300);
    }
    EXPECT_EQ(Messages(), QStringList());
}

TEST_F(ScrollBarTest, HiddenButtonsLieOutsideAndLetTheThumbRunTheWholeControl)
{
    const struct {
        vb::Single w, h;
        vb::Long value;
        vb::Single along;
    } cases[] = {
        {3000, 315, 0, 0}, {3000, 315, 20, 3000 - 315}, {315, 3000, 0, 0}, {315, 3000, 20, 3000 - 315},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.value);
        UserControl2& b = Placed(c.w, c.h);
        b.SetButtonsVisible(false);
        b.SetValue(c.value);
        const bool vertical = c.h > c.w;
        EXPECT_EQ(vertical ? b.picTHUMB.Top() : b.picTHUMB.Left(), c.along);
        if (vertical) {
            EXPECT_EQ(b.picUP.Top(), -240);
            EXPECT_EQ(b.picDN.Top(), 3000);
        } else {
            EXPECT_EQ(b.picLeft.Left(), -240);
            EXPECT_EQ(b.picRight.Left(), 3000);
        }
        EXPECT_FALSE(b.picUP.Visible() || b.picDN.Visible() || b.picLeft.Visible() || b.picRight.Visible());
    }
}

TEST_F(ScrollBarTest, AValueMidwayPutsTheThumbHalfwayBetweenTheButtons)
{
    UserControl2& b = Placed(3000, 255);
    ASSERT_EQ(b.picLeft.Width(), 240);
    ASSERT_EQ(b.picTHUMB.Width(), 315);
    b.SetValue(10);
    // From the first button's end (240) to the bar less the second button and the thumb (2445),
    // on the nearest pixel.
    EXPECT_NEAR(b.picTHUMB.Left(), (240 + 2445) / 2.0, 7.5);
    EXPECT_EQ(b.picTHUMB.Top(), 0);  // centred: the thumb is as high as the bar
}

TEST_F(ScrollBarTest, ButtonsAndThumbAlignAcrossTheBar)
{
    const struct {
        vb::Long alignment;
        vb::Single across;  // of a 315-twip thumb on a 615-twip-thick bar
    } cases[] = {{0, 0}, {1, 150}, {2, 300}, {3, 0}, {4, 150}, {5, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        const bool vertical = c.alignment <= 2;
        UserControl2& b = vertical ? Placed(255, 3000) : Placed(3000, 255);
        vertical ? b.SetWidth(615) : b.SetHeight(615);
        b.SetThumbAlignment(c.alignment);
        EXPECT_EQ(vertical ? b.picTHUMB.Left() : b.picTHUMB.Top(), c.across);
        EXPECT_EQ(vertical ? b.picUP.Left() : b.picLeft.Top(), c.across);
        EXPECT_EQ(vertical ? b.picDN.Left() : b.picRight.Top(), c.across);
    }
}

TEST_F(ScrollBarTest, NoPictureObjectCollapsesTheLeftAndDownButtonsOnly)
{
    using Setter = void (UserControl2::*)(const UserControl2::PictureArg&);
    const struct {
        const char* name;
        Setter set;
        Box box;
        QSize size;  // pixels afterwards
    } cases[] = {
        {"PictureDown", &UserControl2::SetPictureDown, &UserControl2::picDN, {0, 0}},
        {"PictureLeft", &UserControl2::SetPictureLeft, &UserControl2::picLeft, {0, 0}},
        {"PictureUp", &UserControl2::SetPictureUp, &UserControl2::picUP, {21, 16}},
        {"PictureRight", &UserControl2::SetPictureRight, &UserControl2::picRight, {16, 21}},
        {"PictureThumb", &UserControl2::SetPictureThumb, &UserControl2::picTHUMB, {21, 21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserControl2& b = Placed(3000, 315);
        (b.*c.set)(std::nullopt);
        EXPECT_TRUE((b.*c.box).Picture().IsEmpty());
        EXPECT_EQ((b.*c.box).size(), c.size);
    }
}

TEST_F(ScrollBarTest, APictureSizesItsBoxAndAnEmptyOneMakesASquare)
{
    UserControl2& b = Placed(3000, 315);
    QImage image(30, 12, QImage::Format_RGB32);
    image.fill(Qt::red);
    b.SetPictureThumb(gdi::Picture(image));
    EXPECT_EQ(b.picTHUMB.size(), QSize(30, 12));
    b.SetPictureLeft(gdi::Picture());
    EXPECT_EQ(b.picLeft.size(), QSize(21, 21));  // the smaller side of the control
    EXPECT_FALSE(b.picLeft.Picture().IsEmpty()) << "an empty picture leaves the old one";
}

TEST_F(ScrollBarTest, ABackgroundPictureSizesTheControlAndAutoSizeKeepsItSo)
{
    UserControl2& b = Placed(3000, 315);
    QImage image(120, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    b.SetPictureBackground(gdi::Picture(image));
    EXPECT_EQ(b.size(), QSize(120, 30));
    EXPECT_EQ(b.picBG.geometry(), QRect(0, 0, 120, 30));
    b.Move(0, 0, 3000, 315);
    EXPECT_EQ(b.size(), QSize(200, 21)) << "without AutoSize the control takes any size";
    b.SetAutoSize(true);
    EXPECT_EQ(b.size(), QSize(120, 30));
    b.Move(0, 0, 3000, 315);
    EXPECT_EQ(b.size(), QSize(120, 30));
    b.SetPictureBackground(std::nullopt);
    EXPECT_TRUE(b.PictureBackground().IsEmpty());
}

TEST_F(ScrollBarTest, OrientationAndButtonsVisibleShowThePairOfTheOrientation)
{
    UserControl2& b = Placed(3000, 315);
    b.SetOrientation(1);
    EXPECT_TRUE(b.picUP.Visible() && b.picDN.Visible());
    EXPECT_FALSE(b.picLeft.Visible() || b.picRight.Visible());
    b.SetButtonsVisible(false);
    EXPECT_FALSE(b.picUP.Visible() || b.picDN.Visible() || b.picLeft.Visible() || b.picRight.Visible());
    b.SetButtonsVisible(true);
    b.SetOrientation(0);
    EXPECT_EQ(b.ThumbAlignment(), 4);  // 1 on the vertical bar
    EXPECT_TRUE(b.picLeft.Visible() && b.picRight.Visible());
    EXPECT_FALSE(b.picUP.Visible() || b.picDN.Visible());
}
