// The separator line: its height fixed by the two lines, its lines as long as it is wide.
#include "settings/usercontrol3.h"
#include "tests/support/pixels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kLight = gdi::RGB(224, 224, 224), kDark = gdi::RGB(128, 128, 128);

std::vector<std::string> Drawn(UserControl3& line)
{
    return testsupport::PixelMap(line.grab().toImage(), {{kLight, 'L'}, {kDark, 'D'}});
}

}  // namespace

TEST(Separator, StartsTwoPixelsHighAtItsDesignWidth)
{
    UserControl3 line;
    EXPECT_EQ(line.Height(), 30);
    EXPECT_EQ(line.Width(), 2115);
    EXPECT_EQ(line.Line1.X2, 141);
}

TEST(Separator, KeepsItsHeightAndDrawsALightLineOverADarkOneAcrossItsWidth)
{
    const struct {
        vb::Single w, h;  // twips asked for
        int pixels;
    } cases[] = {{1500, 600, 100}, {150, 600, 10}, {15, 15, 1}};
    UserControl3 line;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        line.Move(0, 0, c.w, c.h);
        EXPECT_EQ(line.Width(), c.w);
        EXPECT_EQ(line.Height(), 30);
        for (const UserControl3::Line* l : {&line.Line1, &line.Line2}) {
            EXPECT_EQ(l->X1, 0);
            EXPECT_EQ(l->X2, c.pixels);
        }
        EXPECT_EQ(line.Line1.Y1, 0);
        EXPECT_EQ(line.Line2.Y1, 1);
        EXPECT_EQ(Drawn(line), (std::vector<std::string>{std::string(c.pixels, 'L'), std::string(c.pixels, 'D')}));
    }
}

TEST(Separator, FollowsAContainerThatResizesItDirectly)
{
    UserControl3 line;
    line.resize(40, 25);
    line.show();
    EXPECT_EQ(line.size(), QSize(40, 2));
    EXPECT_EQ(line.Line2.X2, 40);
}
