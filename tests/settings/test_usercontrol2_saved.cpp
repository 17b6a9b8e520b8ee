// The picture-skinned scroll bar's saved properties: the loading defaults, names in any letter
// case, a saved range that is no range, and what a placed bar saves.
#include "tests/settings/scrollbar_fixture.h"

#include "platform/win/controls/colors.h"

using namespace scrollbartest;

TEST_F(ScrollBarTest, AnEmptyBagLoadsTheDefaultsAndNoPictures)
{
    const win::PropertyBag empty;
    UserControl2& b = Loaded(empty);
    EXPECT_EQ(b.Max(), 2147483647);
    EXPECT_EQ(b.Min(), 0);
    EXPECT_TRUE(b.ButtonsVisible());
    EXPECT_EQ(b.Orientation(), 1);
    EXPECT_EQ(b.ThumbAlignment(), 0);
    EXPECT_EQ(b.Value(), 0);
    EXPECT_EQ(b.BackColor(), 0xE0E0E0);
    EXPECT_EQ(b.LargeChange(), 10);
    EXPECT_EQ(b.SmallChange(), 1);
    EXPECT_FALSE(b.AutoSize());
    EXPECT_TRUE(b.Enabled());
    for (const win::PictureBox* box : {&b.picBG, &b.picUP, &b.picDN, &b.picLeft, &b.picRight, &b.picTHUMB})
        EXPECT_TRUE(box->Picture().IsEmpty());
    EXPECT_EQ(b.picDN.size(), QSize(0, 0));
    EXPECT_EQ(b.picLeft.size(), QSize(0, 0));
}

TEST_F(ScrollBarTest, ALoadedBarTakesNamesInAnyCaseAndNeverLaysItselfOutAnew)
{
    win::PropertyBag saved;
    saved.WriteProperty("mAX", 50);
    saved.WriteProperty("min", 10);
    saved.WriteProperty("ORIENTATION", 0);
    saved.WriteProperty("thumbalignment", 5);
    saved.WriteProperty("value", 60);  // as saved, outside the range
    saved.WriteProperty("backcolor", 0x123456);
    saved.WriteProperty("LARGECHANGE", 0);
    saved.WriteProperty("enabled", false);
    saved.WritePicture("picturethumb", gdi::Picture(QImage(9, 7, QImage::Format_RGB32)));
    UserControl2& b = Loaded(saved);
    b.Move(0, 0, 255, 3000);
    EXPECT_EQ(b.Max(), 50);
    EXPECT_EQ(b.Min(), 10);
    EXPECT_EQ(b.Orientation(), 0);
    EXPECT_EQ(b.ThumbAlignment(), 5);
    EXPECT_EQ(b.Value(), 60);
    EXPECT_EQ(b.BackColor(), 0x123456);
    EXPECT_EQ(b.LargeChange(), 0);
    EXPECT_FALSE(b.Enabled());
    EXPECT_EQ(b.picTHUMB.size(), QSize(9, 7));
    EXPECT_EQ(b.size(), QSize(17, 200));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Messages(), QStringList());
}

TEST_F(ScrollBarTest, ASavedRangeThatIsNoRangeFallsBackToTheDefaultsOfBothEnds)
{
    const struct {
        vb::Long min, max;
    } cases[] = {{30, 20}, {20, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        win::PropertyBag saved;
        saved.WriteProperty("Min", c.min);
        saved.WriteProperty("Max", c.max);
        UserControl2& b = Loaded(saved);
        b.Move(0, 0, 3000, 315);
        EXPECT_EQ(b.Min(), 0);
        EXPECT_EQ(b.Max(), 2147483647);
    }
}

TEST_F(ScrollBarTest, APlacedBarSavesWhatDiffersFromTheLoadingDefaultsAndLoadsBackTheSame)
{
    UserControl2& b = Placed(3000, 255);
    b.SetMin(-5);
    b.SetValue(7);
    b.SetLargeChange(4);
    win::PropertyBag bag;
    b.WriteProperties(bag);
    EXPECT_EQ(bag.Names(), (QStringList{"Orientation", "ThumbAlignment", "PictureUp", "PictureDown", "PictureRight",
                                        "PictureLeft", "PictureThumb", "Min", "Max", "Value", "BackColor",
                                        "LargeChange"}));
    EXPECT_EQ(bag.ReadProperty("BackColor"), 0xC0C0C0);

    UserControl2 copy(nullptr, &bag);
    copy.Move(0, 0, b.Width(), b.Height());
    EXPECT_EQ(copy.Orientation(), 0);
    EXPECT_EQ(copy.ThumbAlignment(), 4);
    EXPECT_EQ(copy.Min(), -5);
    EXPECT_EQ(copy.Max(), 20);
    EXPECT_EQ(copy.Value(), 7);
    EXPECT_EQ(copy.LargeChange(), 4);
    EXPECT_EQ(copy.BackColor(), 0xC0C0C0);
    for (auto box : {&UserControl2::picLeft, &UserControl2::picRight, &UserControl2::picTHUMB})
        EXPECT_EQ((copy.*box).geometry(), (b.*box).geometry());
    EXPECT_EQ((copy.picLeft.Picture().Image()), b.picLeft.Picture().Image());
}

TEST(PropertyBag, NamesMatchInAnyCaseAndADefaultValueIsLeftOut)
{
    win::PropertyBag bag;
    bag.WriteProperty("Max", 20, 2147483647);
    bag.WriteProperty("MAX", 30, 2147483647);
    bag.WriteProperty("Min", 0, 0);
    bag.WritePicture("PictureUp", std::nullopt);
    EXPECT_EQ(bag.Names(), QStringList{"Max"});
    EXPECT_EQ(bag.ReadProperty("max"), 30);
    EXPECT_EQ(bag.ReadProperty("Min", 7), 7);
    EXPECT_FALSE(bag.ReadPicture("pictureup").has_value());
    bag.WriteProperty("mAx", 2147483647, 2147483647);
    EXPECT_EQ(bag.Names(), QStringList());
}
