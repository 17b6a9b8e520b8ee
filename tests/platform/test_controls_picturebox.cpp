#include "platform/vb/error.h"
#include "platform/win/application.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/msgbox.h"
#include "tests/support/mouse.h"
#include "tests/support/pixels.h"
#include "tests/support/qtprint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace testsupport;
using gdi::RGB;

namespace {

// Every event of a box as one line of text, in the order they come.
struct EventLog {
    QStringList lines;
    void attach(win::PictureBox& box)
    {
        const auto mouse = [this](const char* name) {
            return [this, name](vb::Integer b, vb::Integer s, vb::Single x, vb::Single y) {
                lines << QString("%1 %2 %3 %4 %5").arg(name).arg(b).arg(s).arg(x).arg(y);
            };
        };
        box.OnMouseDown = mouse("down");
        box.OnMouseUp = mouse("up");
        box.OnClick = [this] { lines << "click"; };
        box.OnDblClick = [this] { lines << "dblclick"; };
    }
};

class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        box.SetBorderStyle(0);
        box.resize(100, 80);
        log.attach(box);
    }
    win::PictureBox box;
    EventLog log;
};

void spin(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void spinUntil(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

TEST_F(PictureBoxTest, DoubleClickComesInVbOrderWithOneMouseDown)
{
    struct Row { Qt::MouseButton button; QStringList expected; };
    const Row rows[] = {
        {Qt::LeftButton, {"down 1 0 10 20", "up 1 0 10 20", "click", "dblclick", "up 1 0 10 20"}},
        {Qt::RightButton, {"down 2 0 10 20", "up 2 0 10 20", "click", "dblclick", "up 2 0 10 20"}},
        // The middle button has no click events: its second press is a press.
        {Qt::MiddleButton, {"down 4 0 10 20", "up 4 0 10 20", "down 4 0 10 20", "up 4 0 10 20"}},
    };
    for (const Row& r : rows) {
        log.lines.clear();
        MouseDoubleClick(&box, {10, 20}, r.button);
        EXPECT_EQ(log.lines, r.expected) << int(r.button);
    }
}

TEST_F(PictureBoxTest, ClickAfterADoubleClickIsAClickAgain)
{
    MouseDoubleClick(&box, {5, 5});
    log.lines.clear();
    MouseClick(&box, {6, 7});
    EXPECT_EQ(log.lines, (QStringList{"down 1 0 6 7", "up 1 0 6 7", "click"}));
}

TEST_F(PictureBoxTest, ButtonAndShiftTakeVbNumbers)
{
    struct Row { Qt::MouseButton button; Qt::KeyboardModifiers mods; QString line; };
    const Row rows[] = {
        {Qt::LeftButton, Qt::NoModifier, "down 1 0 3 4"},
        {Qt::LeftButton, Qt::ShiftModifier, "down 1 1 3 4"},
        {Qt::RightButton, Qt::ControlModifier, "down 2 2 3 4"},
        {Qt::MiddleButton, Qt::AltModifier, "down 4 4 3 4"},
        {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, "down 1 7 3 4"},
    };
    for (const Row& r : rows) {
        log.lines.clear();
        MousePress(&box, {3, 4}, r.button, r.mods);
        MouseRelease(&box, {3, 4}, r.button, r.mods);
        ASSERT_FALSE(log.lines.isEmpty());
        EXPECT_EQ(log.lines[0], r.line);
    }
}

TEST_F(PictureBoxTest, MouseMoveGivesTheButtonsHeld)
{
    QStringList moves;
    box.OnMouseMove = [&](vb::Integer b, vb::Integer s, vb::Single x, vb::Single y) {
        moves << QString("%1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
    };
    MouseMove(&box, {1, 2});
    MouseMove(&box, {3, 4}, Qt::LeftButton | Qt::RightButton, Qt::ShiftModifier);
    MouseMove(&box, {5, 6}, Qt::MiddleButton);
    EXPECT_EQ(moves, (QStringList{"0 0 1 2", "3 1 3 4", "4 0 5 6"}));
}

TEST_F(PictureBoxTest, ReleaseOutsideTheBoxRaisesMouseUpButNoClick)
{
    MousePress(&box, {10, 10});
    MouseRelease(&box, {150, 10});
    EXPECT_EQ(log.lines, (QStringList{"down 1 0 10 10", "up 1 0 150 10"}));
}

TEST_F(PictureBoxTest, CoordinatesAreCanvasUnitsInsideTheBorder)
{
    box.SetBorderStyle(1);
    MouseClick(&box, {12, 7});
    EXPECT_EQ(log.lines.value(0), "down 1 0 10 5");
    EXPECT_EQ(box.ClientOrigin(), QPoint(2, 2));
    EXPECT_EQ(box.Canvas().PixelWidth(), 96);
    EXPECT_EQ(box.Canvas().PixelHeight(), 76);

    // A user scale, as the clock's dial sets it: x from -6 to 6, y from 6 down to -6.
    box.SetBorderStyle(0);
    box.resize(120, 120);
    box.Canvas().Scale(-6, 6, 6, -6);
    log.lines.clear();
    MousePress(&box, {60, 0});
    MousePress(&box, {90, 90});
    EXPECT_EQ(log.lines, (QStringList{"down 1 0 0 6", "down 1 0 3 -3"}));
}

TEST_F(PictureBoxTest, ErrorInAHandlerGoesToTheTopLevelHandler)
{
    win::testing::Clear();
    std::vector<int> ends;
    win::testing::SetEndHook([&](int code) { ends.push_back(code); });
    box.OnMouseUp = [](vb::Integer, vb::Integer, vb::Single, vb::Single) { vb::Raise(5); };
    int clicks = 0;
    box.OnClick = [&] { ++clicks; };

    EXPECT_NO_THROW(MouseClick(&box, {1, 1}));

    win::testing::SetEndHook(nullptr);
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_EQ(win::testing::MessageLog()[0].prompt,
              QString("Ошибка выполнения '5':\n\n") + vb::StandardDescription(5));
    EXPECT_EQ(ends, std::vector<int>{1});
    EXPECT_EQ(clicks, 0) << "the failed MouseUp ends the click";
    win::testing::Clear();
}

namespace {
class CountingBox : public win::PictureBox {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        ++paints;
        win::PictureBox::paintEvent(e);
    }
};
}  // namespace

TEST(PictureBoxPaint, DrawingShowsOnceTheProgramWaitsAndIdleCostsNoPaint)
{
    CountingBox box;
    box.SetBorderStyle(0);
    box.resize(40, 30);
    box.show();
    spinUntil([&] { return box.paints > 0; });
    spin(100);
    const int settled = box.paints;
    spin(100);
    EXPECT_EQ(box.paints, settled) << "an unchanged canvas is not painted again";

    box.Canvas().Line(0, 0, 9, 9, RGB(255, 0, 0), gdi::LineShape::BoxFilled);
    spinUntil([&] { return box.paints > settled; });
    EXPECT_GT(box.paints, settled);
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(PixelAt(shown, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(shown, 20, 20), RGB(212, 208, 200));
}

TEST(PictureBoxPaint, RefreshPaintsAtOnce)
{
    CountingBox box;
    box.resize(20, 20);
    box.show();
    spinUntil([&] { return box.paints > 0; });
    const int before = box.paints;
    box.Canvas().PSet(3, 3, RGB(0, 0, 255));
    box.Refresh();
    EXPECT_EQ(box.paints, before + 1);
}

TEST(PictureBoxPicture, AutoSizeTakesThePictureAndTheBorder)
{
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(QColor(0, 128, 255));
    win::PictureBox box;
    box.resize(200, 200);
    box.SetAutoSize(true);
    box.SetPicture(gdi::Picture(img));
    EXPECT_EQ(box.size(), QSize(34, 24));
    EXPECT_EQ(box.Canvas().PixelWidth(), 30);
    EXPECT_EQ(box.Canvas().PixelHeight(), 20);
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(PixelAt(shown, 2, 2), RGB(0, 128, 255));
    EXPECT_EQ(PixelAt(shown, 31, 21), RGB(0, 128, 255));

    box.SetBorderStyle(0);
    EXPECT_EQ(box.size(), QSize(30, 20));
}

TEST(PictureBoxCanvas, AnotherCanvasIsShownAndTakesTheClientSize)
{
    gdi::Canvas map(10, 10);
    map.SetBackColor(RGB(0, 0, 128));
    win::PictureBox box;
    box.SetBorderStyle(0);
    box.UseCanvas(&map);
    box.Move(0, 0, 654 * 15, 485 * 15);
    EXPECT_EQ(map.PixelWidth(), 654);
    EXPECT_EQ(map.PixelHeight(), 485);
    EXPECT_EQ(box.hDC(), map.hDC());
    EXPECT_EQ(PixelAt(box.grab().toImage(), 600, 400), RGB(0, 0, 128));

    box.UseCanvas(nullptr);
    EXPECT_NE(box.hDC(), map.hDC());
    EXPECT_EQ(box.Canvas().PixelWidth(), 654);
}

TEST(PictureBoxPointer, CustomPointerComesFromMouseIcon)
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::black);
    QWidget form;
    win::PictureBox box(&form);
    box.SetMouseIcon(gdi::Picture(img));
    box.SetMousePointer(win::vbCustom);
    EXPECT_EQ(box.cursor().shape(), Qt::BitmapCursor);
    box.SetMousePointer(win::vbDefault);
    EXPECT_FALSE(box.testAttribute(Qt::WA_SetCursor));
    box.SetMousePointer(win::vbCrosshair);
    EXPECT_EQ(box.cursor().shape(), Qt::CrossCursor);
}
