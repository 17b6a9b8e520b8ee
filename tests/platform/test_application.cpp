#include "platform/vb/error.h"
#include "platform/win/application.h"
#include "platform/win/form.h"
#include "platform/win/msgbox.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace win;

class TopLevelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win::testing::Clear();
        win::testing::SetEndHook([this](int code) { ends.push_back(code); });
    }
    void TearDown() override
    {
        win::testing::SetEndHook(nullptr);
        win::testing::Clear();
    }
    std::vector<int> ends;
};

TEST_F(TopLevelTest, UntrappedErrorShowsRunTimeErrorAndEndsProgram)
{
    struct Row { std::function<void()> fail; QString text; };
    const Row rows[] = {
        {[] { vb::Raise(13); }, QString("Ошибка выполнения '13':\n\n") + vb::StandardDescription(13)},
        {[] { vb::Raise(53); }, QString("Ошибка выполнения '53':\n\n") + vb::StandardDescription(53)},
        {[] { vb::RaiseForPath(53, "/нет/Data.txt"); }, QString("Ошибка выполнения '53':\n\n") + vb::StandardDescription(53) + "\n/нет/Data.txt"},
        {[] { vb::Raise(1001, "Нет карты"); }, "Ошибка выполнения '1001':\n\nНет карты"},
        {[] { throw std::runtime_error("broken"); }, "Ошибка выполнения '51':\n\nbroken"},
        {[] { throw 42; }, QString("Ошибка выполнения '51':\n\n") + vb::StandardDescription(51)},
    };
    for (const Row& r : rows) {
        win::testing::Clear();
        ends.clear();
        EXPECT_FALSE(RunGuarded(r.fail));
        ASSERT_EQ(win::testing::MessageLog().size(), 1);
        EXPECT_EQ(win::testing::MessageLog()[0].prompt, r.text);
        EXPECT_EQ(win::testing::MessageLog()[0].buttons & 7, vbOKOnly);
        EXPECT_EQ(ends, std::vector<int>{1});
    }
}

TEST_F(TopLevelTest, CodeThatSucceedsShowsNothing)
{
    int ran = 0;
    EXPECT_TRUE(RunGuarded([&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
    EXPECT_TRUE(ends.empty());
}

TEST_F(TopLevelTest, GuardedSignalHandlerStopsTheErrorBeforeQt)
{
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, Guard([] { vb::Raise(6); }));
    timer.start(0);
    for (int i = 0; i < 50 && ends.empty(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(ends, std::vector<int>{1});
    EXPECT_EQ(win::testing::MessageLog()[0].prompt, QString("Ошибка выполнения '6':\n\n") + vb::StandardDescription(6));
}

namespace {
class AnyWindow : public win::Form {
    Q_OBJECT
};
}  // namespace

// While a window is loaded an error ends only the action it broke: its message, and the program
// runs on. One that leaves the start-up still ends the program after its message.
TEST_F(TopLevelTest, AnErrorWithAWindowLoadedEndsTheActionAndOneFromTheStartUpTheProgram)
{
    win::DefaultInstance<AnyWindow>();
    EXPECT_FALSE(RunGuarded([] { vb::Raise(6); }));
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(RunGuarded([] { RunAsStartUp([] { vb::Raise(53); }); }));
    EXPECT_EQ(ends, std::vector<int>{1});
    // A start-up that succeeded leaves no mark on the next error.
    ends.clear();
    RunAsStartUp([] {});
    EXPECT_FALSE(RunGuarded([] { vb::Raise(13); }));
    EXPECT_TRUE(ends.empty());
    ASSERT_EQ(win::testing::MessageLog().size(), 3);
    EXPECT_EQ(win::testing::MessageLog()[1].prompt, vb::RunTimeErrorText(vb::Error(53)));
    win::Unload<AnyWindow>();
    win::testing::FlushUnloaded();
}

#include "test_application.moc"
