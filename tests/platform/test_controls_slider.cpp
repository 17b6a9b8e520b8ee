#include "platform/win/controls/slider.h"
#include "tests/support/vb_error.h"

#include <QKeyEvent>
#include <QApplication>
#include <gtest/gtest.h>

namespace {

TEST(Slider, CodeMovesTheThumbQuietlyAndTheUserRaisesScroll)
{
    win::Slider slider;
    slider.SetMin(0);
    slider.SetMax(100);
    slider.SetTickFrequency(10);
    std::vector<vb::Long> seen;
    slider.OnScroll = [&] { seen.push_back(slider.Value()); };

    slider.SetValue(40);
    EXPECT_EQ(slider.Value(), 40);
    EXPECT_TRUE(seen.empty());

    slider.UserMove(70);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&slider, &right);
    EXPECT_EQ(seen, (std::vector<vb::Long>{70, 71}));
    EXPECT_EQ(slider.TickFrequency(), 10);
}

TEST(Slider, AValueOutsideTheRangeIsError380)
{
    win::Slider slider;
    slider.SetMin(1);
    slider.SetMax(2);
    EXPECT_EQ(testsupport::VbErrorOf([&] { slider.SetValue(0); }), 380);
    EXPECT_EQ(testsupport::VbErrorOf([&] { slider.UserMove(3); }), 380);
    EXPECT_EQ(slider.Value(), 1);
}

}  // namespace
