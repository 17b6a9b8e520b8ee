// The scroll bar's own pictures by their pixels, and a bar as it is drawn: buttons at the ends,
// the thumb at its value and the track's back colour between them.
#include "settings/usercontrol2.h"
#include "settings/usercontrol2_pictures.h"
#include "tests/support/pixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::PixelMap;
using usercontrol2::Arrow;

namespace {

const std::map<int, char> kLegend = {{gdi::RGB(212, 208, 200), '.'}, {gdi::RGB(255, 255, 255), 'w'},
                                     {gdi::RGB(128, 128, 128), 's'}, {gdi::RGB(64, 64, 64), 'd'},
                                     {gdi::RGB(0, 0, 0), 'B'},       {gdi::RGB(192, 192, 192), '-'}};

std::vector<std::string> Map(const gdi::Picture& picture) { return PixelMap(picture.Image(), kLegend); }

}  // namespace

TEST(ScrollBarPictures, ArrowButtonsAreRaisedWithABlackTriangleTowardsTheirSide)
{
    const std::vector<std::string> left = {
        "...............d", ".wwwwwwwwwwwwwsd", ".w............sd", ".w............sd", ".w............sd",
        ".w............sd", ".w............sd", ".w.......B....sd", ".w......BB....sd", ".w.....BBB....sd",
        ".w....BBBB....sd", ".w.....BBB....sd", ".w......BB....sd", ".w.......B....sd", ".w............sd",
        ".w............sd", ".w............sd", ".w............sd", ".w............sd", ".ssssssssssssssd",
        "dddddddddddddddd",
    };
    EXPECT_EQ(Map(usercontrol2::ArrowPicture(Arrow::Left)), left);
    // The other three are the same button turned: the triangle's tip points their way.
    const gdi::Picture right = usercontrol2::ArrowPicture(Arrow::Right);
    const gdi::Picture up = usercontrol2::ArrowPicture(Arrow::Up);
    const gdi::Picture down = usercontrol2::ArrowPicture(Arrow::Down);
    EXPECT_EQ(QSize(right.Width(), right.Height()), QSize(16, 21));
    EXPECT_EQ(QSize(up.Width(), up.Height()), QSize(21, 16));
    EXPECT_EQ(QSize(down.Width(), down.Height()), QSize(21, 16));
    EXPECT_EQ(Map(right)[10], ".w....BBBB....sd");
    EXPECT_EQ(Map(right)[7], ".w....B.......sd");
    EXPECT_EQ(Map(up)[6], ".w........B........sd");
    EXPECT_EQ(Map(up)[9], ".w.....BBBBBBB.....sd");
    EXPECT_EQ(Map(down)[6], ".w.....BBBBBBB.....sd");
    EXPECT_EQ(Map(down)[9], ".w........B........sd");
}

TEST(ScrollBarPictures, TheThumbIsAPlainRaisedSquare)
{
    const std::vector<std::string> thumb = Map(usercontrol2::ThumbPicture());
    ASSERT_EQ(thumb.size(), 21u);
    EXPECT_EQ(thumb[0], "....................d");
    EXPECT_EQ(thumb[1], ".wwwwwwwwwwwwwwwwwwsd");
    EXPECT_EQ(thumb[10], ".w.................sd");
    EXPECT_EQ(thumb[19], ".sssssssssssssssssssd");
    EXPECT_EQ(thumb[20], "ddddddddddddddddddddd");
}

TEST(ScrollBarPictures, ABarIsDrawnWithItsButtonsThumbAndTrack)
{
    UserControl2 bar;
    bar.Move(0, 0, 900, 255);  // 60 pixels, 21 high once laid out
    bar.SetMax(10);
    bar.SetValue(10);
    const QImage drawn = bar.grab().toImage();
    ASSERT_EQ(drawn.size(), QSize(60, 21));
    // Left button 0..15, track 16..22, thumb 23..43, right button 44..59.
    const std::vector<std::string> row = PixelMap(drawn, kLegend, 0, 10, 60, 1);
    EXPECT_EQ(row[0], ".w....BBBB....sd-------.w.................sd.w....BBBB....sd");
}
