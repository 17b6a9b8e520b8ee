#include "platform/vb/error.h"
#include "platform/win/application.h"
#include "platform/win/controls/timer.h"
#include "platform/win/form.h"
#include "platform/win/msgbox.h"
#include "tests/support/qtprint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

void spin(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Spins until the count reaches n or a second has passed.
bool waitFor(const int& count, int n)
{
    QElapsedTimer t;
    t.start();
    while (count < n && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return count >= n;
}

}  // namespace

TEST(Timer, TicksWhileEnabledWithAnInterval)
{
    win::Timer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    EXPECT_FALSE(timer.Running()) << "a new timer has an interval of 0";

    timer.SetInterval(10);
    EXPECT_TRUE(waitFor(ticks, 3));

    timer.SetEnabled(false);
    const int stopped = ticks;
    spin(60);
    EXPECT_EQ(ticks, stopped);

    timer.SetEnabled(true);
    EXPECT_TRUE(waitFor(ticks, stopped + 2));

    timer.SetInterval(0);
    EXPECT_FALSE(timer.Running());
    EXPECT_TRUE(timer.Enabled());
    const int zero = ticks;
    spin(60);
    EXPECT_EQ(ticks, zero) << "an interval of 0 stops it";
}

TEST(Timer, IntervalOutsideTheRangeIsInvalid)
{
    win::Timer timer;
    for (int bad : {-1, 65536}) {
        try {
            timer.SetInterval(bad);
            ADD_FAILURE() << bad;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 380);
        }
    }
    timer.SetInterval(65535);
    EXPECT_EQ(timer.Interval(), 65535);
}

TEST(Timer, ATickThatYieldsIsNotEnteredAgain)
{
    win::Timer timer;
    int depth = 0, deepest = 0, ticks = 0;
    timer.OnTimer = [&] {
        ++ticks;
        deepest = std::max(deepest, ++depth);
        if (ticks == 1)
            spin(60);  // DoEvents inside the handler, several intervals long
        --depth;
    };
    timer.SetInterval(5);
    EXPECT_TRUE(waitFor(ticks, 3));
    EXPECT_EQ(deepest, 1);
}

TEST(Timer, ErrorInATickReachesTheTopLevelHandler)
{
    win::testing::Clear();
    std::vector<int> ends;
    win::testing::SetEndHook([&](int code) { ends.push_back(code); });
    win::Timer timer;
    timer.OnTimer = [&] {
        timer.SetEnabled(false);
        vb::Raise(9);
    };
    timer.SetInterval(5);
    QElapsedTimer t;
    t.start();
    while (ends.empty() && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    win::testing::SetEndHook(nullptr);
    EXPECT_EQ(ends, std::vector<int>{1});
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_EQ(win::testing::MessageLog()[0].prompt, QString("Ошибка выполнения '9':\n\n") + vb::StandardDescription(9));
    win::testing::Clear();
}

namespace {
class TimerHost : public win::Form {
    Q_OBJECT
};
}  // namespace

// With a window loaded the program runs on after a tick's error: the timer stops, so that the
// error is shown once and not at every interval.
TEST(Timer, ATickThatFailsIsShownOnceAndStopsItsTimer)
{
    win::testing::Clear();
    std::vector<int> ends;
    win::testing::SetEndHook([&](int code) { ends.push_back(code); });
    win::DefaultInstance<TimerHost>();
    int ticks = 0;
    win::Timer timer;
    timer.OnTimer = [&] {
        ++ticks;
        vb::Raise(6);
    };
    timer.SetInterval(5);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(win::testing::MessageLog().size(), 1);
    win::Unload<TimerHost>();
    win::testing::FlushUnloaded();
    win::testing::SetEndHook(nullptr);
    win::testing::Clear();
}

#include "test_controls_timer.moc"
