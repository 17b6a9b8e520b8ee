// Window placement, topmost windows, window shapes and the caption drag.
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/win/handles.h"
#include "platform/win/window.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Counts the raises of a window.
class Raises : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::ZOrderChange)
            ++count;
        return false;
    }
};

TEST(SetWindowPos, MovesAndSizesUnlessTheFlagsSayNot)
{
    QWidget w(nullptr, Qt::Window | Qt::FramelessWindowHint);
    const qint32 h = win::HandleOf(&w);
    ASSERT_TRUE(win::SetWindowPos(h, 0, 10, 20, 30, 40, win::SWP_NOZORDER));
    EXPECT_EQ(w.geometry(), QRect(10, 20, 30, 40));
    win::SetWindowPos(h, 0, 50, 60, 70, 80, win::SWP_NOZORDER | win::SWP_NOMOVE);
    EXPECT_EQ(w.geometry(), QRect(10, 20, 70, 80));
    win::SetWindowPos(h, 0, 50, 60, 1, 1, win::SWP_NOZORDER | win::SWP_NOSIZE);
    EXPECT_EQ(w.geometry(), QRect(50, 60, 70, 80));
    EXPECT_FALSE(win::SetWindowPos(0x7fff0000, win::HWND_TOPMOST, 0, 0, 0, 0, 0));
    QRect rect(1, 2, 3, 4);
    EXPECT_FALSE(win::GetWindowRect(0x7fff0000, rect));
    EXPECT_EQ(rect, QRect(1, 2, 3, 4));
}

TEST(SetWindowPos, ATopmostWindowStaysShownAndIsRaisedAboveWindowsShownLater)
{
    QWidget top(nullptr, Qt::Window | Qt::FramelessWindowHint);
    top.show();
    const unsigned keep = win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE;
    win::SetWindowPos(win::HandleOf(&top), win::HWND_TOPMOST, 0, 0, 0, 0, keep);
    EXPECT_TRUE(top.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(top.isVisible());

    Raises raises;
    top.installEventFilter(&raises);
    QWidget other;
    other.show();
    other.raise();
    QApplication::processEvents();
    EXPECT_EQ(raises.count, 1);  // once for both, after them

    win::SetWindowPos(win::HandleOf(&top), win::HWND_NOTOPMOST, 0, 0, 0, 0, keep);
    EXPECT_FALSE(top.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(top.isVisible());
    raises.count = 0;
    other.raise();
    QApplication::processEvents();
    EXPECT_EQ(raises.count, 0);
}

TEST(SetWindowRgn, TheRegionShapesTheWindowAndBelongsToItFromThen)
{
    QWidget w(nullptr, Qt::Window | Qt::FramelessWindowHint);
    w.resize(352, 252);
    const qint32 h = win::HandleOf(&w);
    const gdi::HRGN round = gdi::CreateRoundRectRgn(1, 1, 351, 251, 39, 39);
    ASSERT_EQ(win::SetWindowRgn(h, round, true), 1);
    EXPECT_TRUE(w.mask().contains(QPoint(175, 1)));
    EXPECT_TRUE(w.mask().contains(QPoint(1, 125)));
    EXPECT_FALSE(w.mask().contains(QPoint(0, 125)));
    EXPECT_FALSE(w.mask().contains(QPoint(2, 2)));
    EXPECT_EQ(gdi::DeleteObject(round), 0) << "the window deleted the region";

    // An unknown window leaves the region to the caller; an unknown region changes nothing.
    const gdi::HRGN box = gdi::CreateRectRgn(0, 0, 10, 10);
    EXPECT_EQ(win::SetWindowRgn(0x7fff0000, box, true), 0);
    EXPECT_EQ(win::SetWindowRgn(h, round, true), 0);
    EXPECT_FALSE(w.mask().contains(QPoint(2, 2)));
    EXPECT_NE(gdi::DeleteObject(box), 0);

    ASSERT_EQ(win::SetWindowRgn(h, 0, false), 1);
    EXPECT_TRUE(w.mask().isEmpty()) << "the whole rectangle again";
}

TEST(GetWindowRect, AChildGivesItsPlaceOnTheScreen)
{
    QWidget parent;
    parent.setGeometry(100, 200, 300, 300);
    QWidget child(&parent);
    child.setGeometry(10, 20, 30, 40);
    QRect rect;
    ASSERT_TRUE(win::GetWindowRect(win::HandleOf(&child), rect));
    EXPECT_EQ(rect, QRect(parent.mapToGlobal(QPoint(10, 20)), QSize(30, 40)));
}

}  // namespace
