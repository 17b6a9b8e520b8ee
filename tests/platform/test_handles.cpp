#include "platform/vb/error.h"
#include "platform/win/application.h"
#include "platform/win/handles.h"
#include "platform/win/msgbox.h"
#include "platform/win/twips.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace win;

namespace {
void pumpFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
}  // namespace

TEST(Handles, AreStableDistinctAndDieWithTheirWidget)
{
    auto a = std::make_unique<QWidget>();
    auto b = std::make_unique<QWidget>();
    const qint32 ha = HandleOf(a.get());
    EXPECT_NE(ha, 0);
    EXPECT_EQ(HandleOf(a.get()), ha);
    EXPECT_NE(HandleOf(b.get()), ha);
    EXPECT_EQ(WidgetOf(ha), a.get());
    a.reset();
    EXPECT_EQ(WidgetOf(ha), nullptr);
    auto c = std::make_unique<QWidget>();
    EXPECT_NE(HandleOf(c.get()), ha);  // a dead handle is not given again
    EXPECT_EQ(HandleOf(nullptr), 0);
    EXPECT_EQ(WidgetOf(0), nullptr);
    EXPECT_EQ(WidgetOf(12345), nullptr);
}

TEST(Handles, SetParentHostsAWindowAtItsPlaceAndBack)
{
    QWidget host;
    host.resize(400, 300);
    QWidget other;
    auto* window = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->setGeometry(100, 50, 80, 60);
    window->show();
    const qint32 w = HandleOf(window);

    EXPECT_EQ(SetParent(w, HandleOf(&host)), 0);
    EXPECT_EQ(window->parentWidget(), &host);
    EXPECT_FALSE(window->isWindow());
    EXPECT_EQ(window->geometry(), QRect(100, 50, 80, 60));
    EXPECT_FALSE(window->isHidden());

    EXPECT_EQ(SetParent(w, HandleOf(&other)), HandleOf(&host));
    EXPECT_EQ(window->parentWidget(), &other);

    EXPECT_EQ(SetParent(w, 0), HandleOf(&other));
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->pos(), QPoint(100, 50));

    // Already a window: it keeps its native window and its flags.
    window->setWindowFlag(Qt::WindowStaysOnTopHint);
    window->show();
    const WId native = window->winId();
    EXPECT_EQ(SetParent(w, 0), 0);
    EXPECT_EQ(window->winId(), native);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
    delete window;
}

TEST(Handles, SetParentRefusesWhatWindowsRefuses)
{
    QWidget outer;
    auto* inner = new QWidget(&outer);
    const qint32 o = HandleOf(&outer);
    const qint32 i = HandleOf(inner);
    EXPECT_EQ(SetParent(o, i), 0);  // into its own child
    EXPECT_EQ(outer.parentWidget(), nullptr);
    EXPECT_EQ(SetParent(o, o), 0);
    EXPECT_EQ(SetParent(99999, o), 0);
    EXPECT_EQ(SetParent(i, 99999), 0);  // unknown parent: stays where it is
    EXPECT_EQ(inner->parentWidget(), &outer);
}

TEST(Handles, ScreenAndWorkAreaCanBeSetForTests)
{
    win::testing::SetWorkArea(QRect(60, 0, 964, 768));
    win::testing::SetScreenPixels(QSize(1024, 768));
    EXPECT_EQ(WorkArea(), QRect(60, 0, 964, 768));
    EXPECT_EQ(ScreenWidth(), 15360.f);
    EXPECT_EQ(ScreenHeight(), 11520.f);
    win::testing::SetWorkArea(std::nullopt);
    win::testing::SetScreenPixels(std::nullopt);
    EXPECT_GT(ScreenPixels().width(), 0);
    EXPECT_EQ(FindWindowEx(FindWindow("Shell_TrayWnd", ""), 0, "TrayNotifyWnd", ""), 0);
}

TEST(Twips, FifteenToAPixel)
{
    EXPECT_EQ(PixelsX(7290), 486);
    EXPECT_EQ(PixelsY(5715), 381);
    EXPECT_EQ(PixelsX(10277.5), 685);  // 685 1/6 pixels
    EXPECT_EQ(PixelsX(22.5), 2);       // a half away from zero
    EXPECT_EQ(RectFromTwips(1550, 30, 150, 45), QRect(103, 2, 10, 3));
    EXPECT_EQ(TwipsX(103), 1545.f);
}

TEST(Timers, CallBackUntilKilledAndDieWithTheirWindow)
{
    auto owner = std::make_unique<QWidget>();
    const qint32 h = HandleOf(owner.get());
    int ticks = 0;
    EXPECT_NE(SetTimer(h, 0, 5, [&] { ++ticks; }), 0);  // id 0 is a valid id of a window
    pumpFor(60);
    EXPECT_GT(ticks, 2);
    EXPECT_TRUE(KillTimer(h, 0));
    const int after = ticks;
    pumpFor(30);
    EXPECT_EQ(ticks, after);
    EXPECT_FALSE(KillTimer(h, 0));

    int other = 0;
    SetTimer(h, 7, 5, [&] { ++ticks; });
    SetTimer(h, 7, 5, [&] { ++other; });  // the same id replaces the callback
    pumpFor(40);
    EXPECT_EQ(ticks, after);
    EXPECT_GT(other, 0);
    owner.reset();
    EXPECT_FALSE(KillTimer(h, 7));
    EXPECT_EQ(SetTimer(h, 1, 5, [] {}), 0);  // a dead window has no timers
}

TEST(Timers, WithoutWindowGetFreshIds)
{
    int a = 0;
    const qint32 first = SetTimer(0, 0, 5, [&] { ++a; });
    const qint32 second = SetTimer(0, 0, 5, [] {});
    EXPECT_NE(first, 0);
    EXPECT_NE(first, second);
    pumpFor(30);
    EXPECT_GT(a, 0);
    EXPECT_TRUE(KillTimer(0, first));
    EXPECT_TRUE(KillTimer(0, second));
}

TEST(Timers, CallbackErrorEndsTheProgramAndMayKillItsOwnTimer)
{
    std::vector<int> ends;
    win::testing::Clear();
    win::testing::SetEndHook([&](int code) { ends.push_back(code); });
    QWidget owner;
    const qint32 h = HandleOf(&owner);
    SetTimer(h, 3, 5, [&] {
        KillTimer(h, 3);
        vb::Raise(11);
    });
    pumpFor(40);
    win::testing::SetEndHook(nullptr);
    EXPECT_EQ(ends, std::vector<int>{1});
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_EQ(win::testing::MessageLog()[0].prompt,
              QString("Ошибка выполнения '11':\n\n") + vb::StandardDescription(11));
    win::testing::Clear();
}
