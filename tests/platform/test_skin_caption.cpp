#include "platform/skin/border.h"
#include "platform/skin/caption.h"
#include "tests/support/files.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using skin::BorderSide;
using skin::ButtonKind;
using skin::CaptionStyle;
using skin::JSBorder;
using skin::JSCaption;

namespace {

class Window : public QWidget {
public:
    explicit Window(QWidget* parent = nullptr) : QWidget(parent, parent ? Qt::Widget : Qt::Window | Qt::FramelessWindowHint) {}
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++closes;
        e->accept();
    }
};

// A borderless window framed as the program's forms are: caption bar on top, borders left,
// right and bottom.
struct Framed {
    explicit Framed(QWidget* parent = nullptr, QSize size = {486, 381})
        : window(new Window(parent)),
          caption(new JSCaption(window)),
          left(new JSBorder(BorderSide::Left, window)),
          right(new JSBorder(BorderSide::Right, window)),
          bottom(new JSBorder(BorderSide::Bottom, window))
    {
        window->resize(size);
        skin::Arrange(window);
    }
    void SetPath(const QString& path)
    {
        caption->SetPath(path);
        left->SetPath(path);
        right->SetPath(path);
        bottom->SetPath(path);
    }
    Window* window;
    JSCaption* caption;
    JSBorder* left;
    JSBorder* right;
    JSBorder* bottom;
};

QString WriteSkin(QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    testsupport::WriteFile(dir.filePath(name), text);
    return dir.filePath(name);
}

void Mouse(QWidget* w, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(local), QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Click(QWidget* w, QPoint local)
{
    const QPoint global = w->mapToGlobal(local);
    Mouse(w, QEvent::MouseButtonPress, local, global, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, local, global, Qt::NoButton);
}

void Drag(QWidget* w, QPoint from, QPoint by)
{
    const QPoint global = w->mapToGlobal(from);
    Mouse(w, QEvent::MouseButtonPress, from, global, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, from + by / 2, global + by / 2, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, from + by, global + by, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, from + by, global + by, Qt::NoButton);
}

QPoint CenterOf(JSCaption* c, ButtonKind kind)
{
    const QRect r = c->ButtonRect(kind);
    EXPECT_FALSE(r.isEmpty());
    return r.center();
}

}  // namespace

TEST(SkinControls, SizesFollowTheSkinFileAndTheLayoutFollowsTheSizes)
{
    QTemporaryDir dir;
    const QString path = WriteSkin(dir, "s.jss", "[Caption]\nHeight=31\n[Border]\nLeft=5\nRight=6\nBottom=9\n");
    Framed f;
    // The built-in look before any skin: the design sizes 27 and 7.
    EXPECT_EQ(f.caption->height(), 27);
    EXPECT_EQ(f.left->width(), 7);
    EXPECT_EQ(f.caption->HeightTwips(), 405.f);
    EXPECT_EQ(f.bottom->HeightTwips(), 105.f);

    f.SetPath(path);
    EXPECT_EQ(f.caption->Thickness(), 31);
    EXPECT_EQ(f.caption->ThicknessTwips(), 465.f);
    EXPECT_EQ(f.caption->geometry(), QRect(0, 0, 486, 31));
    EXPECT_EQ(f.bottom->geometry(), QRect(0, 381 - 9, 486, 9));
    EXPECT_EQ(f.left->geometry(), QRect(0, 31, 5, 381 - 31 - 9));
    EXPECT_EQ(f.right->geometry(), QRect(486 - 6, 31, 6, 381 - 31 - 9));
    EXPECT_EQ(f.left->WidthTwips(), 75.f);
    EXPECT_EQ(f.bottom->TopTwips(), 15.f * (381 - 9));
    EXPECT_EQ(skin::ClientRect(f.window), QRect(5, 31, 486 - 11, 381 - 40));

    // A hidden window resized by code is arranged on request; a shown one by itself.
    f.window->resize(600, 400);
    skin::Arrange(f.window);
    EXPECT_EQ(f.bottom->y(), 391);
    f.window->show();
    f.window->resize(500, 300);
    QApplication::processEvents();
    EXPECT_EQ(f.right->geometry(), QRect(494, 31, 6, 260));

    // Back to no skin: the built-in sizes again, never a crash.
    f.SetPath(dir.filePath("gone.jss"));
    EXPECT_EQ(f.caption->height(), 27);
    EXPECT_EQ(f.right->width(), 7);
    EXPECT_EQ(f.right->x(), 493);
}

TEST(SkinControls, StylesShowTheirButtons)
{
    struct Row {
        CaptionStyle style;
        bool onTop;
        QVector<ButtonKind> buttons;
    };
    const Row rows[] = {
        {CaptionStyle::Fixed, false, {ButtonKind::Close}},
        {CaptionStyle::Fixed, true, {ButtonKind::Pin, ButtonKind::Close}},
        {CaptionStyle::Sizable, false, {ButtonKind::Minimize, ButtonKind::Maximize, ButtonKind::Close}},
        {CaptionStyle::Sizable, true,
         {ButtonKind::Pin, ButtonKind::Minimize, ButtonKind::Maximize, ButtonKind::Close}},
    };
    for (const Row& r : rows) {
        Framed f;
        f.caption->SetStyle(r.style);
        f.caption->SetShowOnTop(r.onTop);
        EXPECT_EQ(f.caption->Buttons(), r.buttons);
        // Laid out left to right against the right edge, inside the bar.
        int lastRight = -1;
        for (ButtonKind k : r.buttons) {
            const QRect b = f.caption->ButtonRect(k);
            EXPECT_GT(b.left(), lastRight);
            EXPECT_TRUE(f.caption->rect().contains(b));
            lastRight = b.right();
        }
        EXPECT_GT(lastRight, f.caption->width() - 12);
    }
}

TEST(SkinControls, CloseButtonClosesItsWindowAndNothingElse)
{
    Framed f;
    f.caption->SetStyle(CaptionStyle::Fixed);
    f.window->show();
    Click(f.caption, {20, 10});  // the bar itself
    EXPECT_EQ(f.window->closes, 0);
    Click(f.caption, CenterOf(f.caption, ButtonKind::Close));
    EXPECT_EQ(f.window->closes, 1);
    EXPECT_FALSE(f.window->isVisible());

    // A press on the button released elsewhere is no click.
    f.window->show();
    const QPoint at = CenterOf(f.caption, ButtonKind::Close);
    Mouse(f.caption, QEvent::MouseButtonPress, at, f.caption->mapToGlobal(at), Qt::LeftButton);
    Mouse(f.caption, QEvent::MouseButtonRelease, {20, 10}, f.caption->mapToGlobal(QPoint(20, 10)), Qt::NoButton);
    EXPECT_EQ(f.window->closes, 1);

    // A window hosted in another one closes itself, not its host.
    Window host;
    host.resize(800, 600);
    Framed child(&host, {300, 200});
    host.show();
    Click(child.caption, CenterOf(child.caption, ButtonKind::Close));
    EXPECT_EQ(child.window->closes, 1);
    EXPECT_EQ(host.closes, 0);
    EXPECT_TRUE(host.isVisible());
}

TEST(SkinControls, MaximiseTogglesATopLevelWindow)
{
    Framed f;
    f.window->show();
    EXPECT_FALSE(f.caption->IsMaximized());
    Click(f.caption, CenterOf(f.caption, ButtonKind::Maximize));
    EXPECT_TRUE(f.window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(f.caption->Buttons()[1], ButtonKind::Restore);
    Click(f.caption, CenterOf(f.caption, ButtonKind::Restore));
    EXPECT_FALSE(f.window->windowState() & Qt::WindowMaximized);
    // A double click on the bar does the same.
    const QPoint p(30, 10), g = f.caption->mapToGlobal(p);
    Mouse(f.caption, QEvent::MouseButtonDblClick, p, g, Qt::LeftButton);
    EXPECT_TRUE(f.window->windowState() & Qt::WindowMaximized);
    Click(f.caption, CenterOf(f.caption, ButtonKind::Minimize));
    EXPECT_TRUE(f.window->windowState() & Qt::WindowMinimized);
}

TEST(SkinControls, HostedWindowMaximisesAndMinimisesWithinItsHost)
{
    Window host;
    host.resize(800, 600);
    Framed f(&host, {300, 200});
    f.window->move(50, 40);
    host.show();

    Click(f.caption, CenterOf(f.caption, ButtonKind::Maximize));
    EXPECT_EQ(f.window->geometry(), QRect(0, 0, 800, 600));
    EXPECT_EQ(f.right->x(), 800 - 7);  // the frame follows
    Click(f.caption, CenterOf(f.caption, ButtonKind::Restore));
    EXPECT_EQ(f.window->geometry(), QRect(50, 40, 300, 200));

    Click(f.caption, CenterOf(f.caption, ButtonKind::Minimize));
    EXPECT_TRUE(f.caption->IsMinimized());
    EXPECT_EQ(f.window->geometry(), QRect(0, 600 - 27, 200, 27));  // only the bar is left
    Click(f.caption, f.caption->ButtonRect(ButtonKind::Restore).center());
    EXPECT_EQ(f.window->geometry(), QRect(50, 40, 300, 200));
    EXPECT_FALSE(host.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
}

TEST(SkinControls, DraggingTheBarMovesItsWindow)
{
    Framed f;
    f.caption->SetStyle(CaptionStyle::Fixed);
    f.window->move(100, 100);
    f.window->show();
    QApplication::processEvents();
    const QPoint start = f.window->pos();
    Drag(f.caption, {40, 12}, {35, -20});
    EXPECT_EQ(f.window->pos(), start + QPoint(35, -20));

    // A drag that starts on a button moves nothing.
    Drag(f.caption, CenterOf(f.caption, ButtonKind::Close), {50, 50});
    EXPECT_EQ(f.window->pos(), start + QPoint(35, -20));
}

TEST(SkinControls, DraggingAHostedWindowMovesItInsideItsHost)
{
    Window host;
    host.resize(800, 600);
    Framed f(&host, {300, 200});
    f.window->move(100, 100);
    host.show();
    const QPoint hostAt = host.pos();

    Drag(f.caption, {40, 12}, {60, 30});
    EXPECT_EQ(f.window->pos(), QPoint(160, 130));
    EXPECT_EQ(host.pos(), hostAt);
    // Its bar stays within reach: never above the host's top, never wholly out at a side.
    Drag(f.caption, {40, 12}, {-1000, -1000});
    EXPECT_EQ(f.window->pos(), QPoint(40 - 300, 0));
    Drag(f.caption, {40, 12}, {5000, 5000});
    EXPECT_EQ(f.window->pos(), QPoint(800 - 40, 600 - 27));
    // A maximised one stays where it is.
    Click(f.caption, CenterOf(f.caption, ButtonKind::Maximize));
    Drag(f.caption, {40, 12}, {30, 30});
    EXPECT_EQ(f.window->pos(), QPoint(0, 0));
}

TEST(SkinControls, CaptionShowsTheWindowTitleUnlessTold)
{
    Framed f;
    f.window->setWindowTitle(QStringLiteral("Tavoro Studio"));
    EXPECT_EQ(f.caption->Caption(), QStringLiteral("Tavoro Studio"));
    f.window->setWindowTitle(QStringLiteral("Карта Мира"));
    EXPECT_EQ(f.caption->Caption(), QStringLiteral("Карта Мира"));
    f.caption->SetCaption(QStringLiteral("Фазы Луны..."));
    EXPECT_EQ(f.caption->Caption(), QStringLiteral("Фазы Луны..."));
}

TEST(SkinControls, PinButtonKeepsATopLevelWindowOnTop)
{
    Framed f;
    f.caption->SetStyle(CaptionStyle::Fixed);
    f.caption->SetShowOnTop(true);
    f.window->show();
    Click(f.caption, CenterOf(f.caption, ButtonKind::Pin));
    EXPECT_TRUE(f.caption->OnTop());
    EXPECT_TRUE(f.window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.window->isVisible());
    EXPECT_EQ(f.caption->Buttons().front(), ButtonKind::Pinned);
    Click(f.caption, CenterOf(f.caption, ButtonKind::Pinned));
    EXPECT_FALSE(f.window->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(SkinControls, PaintsTheSkinsColours)
{
    QTemporaryDir dir;
    const QString path = WriteSkin(dir, "c.jss",
                                   "[Caption]\nActiveFrom=#204060\nActiveTo=#204060\n"
                                   "InactiveFrom=#204060\nInactiveTo=#204060\n"
                                   "[Buttons]\nFace=#00FF00\nHover=#00FF00\n"
                                   "[Border]\nWidth=5\nColor=#804020\nLight=#FFFFFF\nDark=#000000\n");
    Framed f;
    f.caption->SetShowIcon(false);
    f.caption->SetCaption(QString(""));
    f.SetPath(path);
    const QImage bar = f.caption->grab().toImage();
    EXPECT_EQ(QColor(bar.pixel(200, 10)), QColor(0x20, 0x40, 0x60));
    const QRect close = f.caption->ButtonRect(ButtonKind::Close);
    EXPECT_EQ(QColor(bar.pixel(close.left() + 2, close.bottom() - 2)), QColor(0, 255, 0));

    const QImage left = f.left->grab().toImage();
    EXPECT_EQ(QColor(left.pixel(0, 50)), QColor(255, 255, 255));  // light outside
    EXPECT_EQ(QColor(left.pixel(2, 50)), QColor(0x80, 0x40, 0x20));
    EXPECT_EQ(QColor(left.pixel(4, 50)), QColor(0, 0, 0));        // dark towards the client
    const QImage bottom = f.bottom->grab().toImage();
    EXPECT_EQ(QColor(bottom.pixel(100, 4)), QColor(0, 0, 0));
}

TEST(SkinControls, ReparentedWindowIsFollowed)
{
    // SetParent makes a top-level form a hosted one: its bar then works inside the host.
    Framed f;
    f.window->move(10, 10);
    f.window->show();
    Window host;
    host.resize(700, 500);
    host.show();
    f.window->setParent(&host, Qt::Widget);
    f.window->move(20, 20);
    f.window->show();
    Click(f.caption, CenterOf(f.caption, ButtonKind::Maximize));
    EXPECT_EQ(f.window->geometry(), QRect(0, 0, 700, 500));
    EXPECT_FALSE(host.windowState() & Qt::WindowMaximized);
}

TEST(SkinControls, FrameLiesOverControlsThatOverlapTheEdges)
{
    // The chooser's background picture starts under the caption bar and runs under the borders.
    Framed f;
    auto* picture = new QWidget(f.window);
    picture->setGeometry(0, 19, 482, 360);
    f.caption->SetPath(QString());
    EXPECT_EQ(f.window->childAt(100, 20), f.caption);
    EXPECT_EQ(f.window->childAt(3, 100), f.left);
    EXPECT_EQ(f.window->childAt(481, 100), f.right);
    EXPECT_EQ(f.window->childAt(100, 376), f.bottom);
    EXPECT_EQ(f.window->childAt(100, 100), picture);
}

namespace {

// Counts the paint events of a widget and the area they cover.
struct PaintWatch : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

}  // namespace

// The caption bar of a window hosted in another shows the host's activation: when that changes,
// the whole bar is painted again, not only a part that a closed window uncovers.
TEST(JSCaption, AHostedWindowsCaptionIsPaintedWholeWhenTheHostsActivationChanges)
{
    Window host;
    host.resize(800, 600);
    Framed hosted(&host, {300, 200});
    host.show();
    QApplication::processEvents();
    PaintWatch watch;
    hosted.caption->installEventFilter(&watch);
    for (QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
        SCOPED_TRACE(type);
        watch.painted = QRegion();
        QEvent change(type);
        QApplication::sendEvent(&host, &change);  // as Qt tells every widget of the window
        QApplication::processEvents();
        EXPECT_EQ(watch.painted.boundingRect(), hosted.caption->rect());
    }
}
