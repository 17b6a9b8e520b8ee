// The date and time picker and the Shape's fill: what the Moon window's controls rely on.
#include "platform/gdi/types.h"
#include "platform/win/controls/dtpicker.h"
#include "platform/win/controls/shape.h"
#include "tests/support/pixels.h"
#include "tests/support/vb_error.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

vb::DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return vb::DateSerial(y, mo, d) + vb::TimeSerial(h, mi, s);
}

TEST(DTPicker, CustomFormatsShowRussianNamesAndKeepTheWholeValue)
{
    win::DTPicker picker;
    picker.SetFormat(win::dtpCustom);
    picker.SetCustomFormat(QStringLiteral("dd.MM.yyyy dddd"));
    picker.SetValue(At(2003, 11, 22, 15, 30, 10));
    EXPECT_EQ(picker.text(), QStringLiteral("22.11.2003 суббота"));
    // A date format still holds the time of day.
    EXPECT_NEAR(picker.Value().serial, At(2003, 11, 22, 15, 30, 10).serial, 1e-7);
    picker.SetCustomFormat(QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(picker.text(), QStringLiteral("15:30:10"));
    picker.SetCustomFormat(QStringLiteral("h:mm tt"));
    EXPECT_EQ(picker.text(), QStringLiteral("3:30 PM"));
}

TEST(DTPicker, KeepsToItsRangeAndItsFormats)
{
    win::DTPicker picker;
    EXPECT_EQ(VbErrorOf([&] { picker.SetValue(At(1600, 12, 31)); }), 380);
    EXPECT_EQ(VbErrorOf([&] { picker.SetFormat(4); }), 380);
    picker.SetValue(At(1601, 1, 1));
    EXPECT_EQ(picker.text(), QStringLiteral("01.01.1601"));
}

TEST(DTPicker, ChangeComesFromTheUserOnly)
{
    win::DTPicker picker;
    int changes = 0;
    picker.OnChange = [&] { ++changes; };
    picker.SetValue(At(2020, 5, 1));
    EXPECT_EQ(changes, 0);
    picker.setDate(QDate(2020, 5, 2));  // as the calendar sets it
    EXPECT_EQ(changes, 1);
}

TEST(Shape, SolidFillPaintsTheInside)
{
    QWidget back;
    back.resize(40, 20);
    win::Shape shape(&back);
    shape.setGeometry(0, 0, 40, 20);
    shape.SetKind(4);
    shape.SetBorderColor(gdi::RGB(93, 106, 125));
    shape.SetFillColor(gdi::RGB(255, 255, 192));
    shape.SetFillStyle(0);
    const QImage image = back.grab().toImage();
    EXPECT_EQ(PixelAt(image, 20, 10), gdi::RGB(255, 255, 192));
    EXPECT_EQ(PixelAt(image, 20, 0), gdi::RGB(93, 106, 125));
    EXPECT_EQ(VbErrorOf([&] { shape.SetFillStyle(2); }), 380);
}

}  // namespace
