// The ticker: its script interpreter, the steps and pauses of a line, and its window.
#include "core/modul1.h"
#include "core/modul1_places.h"
#include "core/options.h"
#include "platform/vb/clock.h"
#include "platform/vb/paths.h"
#include "platform/vb/textfile.h"
#include "platform/vb/regional.h"
#include "platform/win/msgbox.h"
#include "settings/form9.h"
#include "tests/support/delivered.h"
#include "tests/support/mouse.h"
#include "tests/support/pixels.h"
#include "tests/support/program_folder.h"
#include "tests/support/qtprint.h"

#include <QCursor>
#include <gtest/gtest.h>

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0x000000;

class Ticker : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.IsValid());
        win::testing::SetWorkArea(QRect(0, 0, 1024, 738));
        OPTIONS::Reset();
        OPTIONS::OptSpeedBStr = QStringLiteral("40");
        OPTIONS::OptScript = QStringLiteral("t.vscr");
        Модуль1::MasTemper.assign(133, Модуль1::TemperRec{});
        for (int i = 0; i < 133; ++i)
            Модуль1::MasTemper[i] = {QString("city%1").arg(i), i, -i};
    }
    void TearDown() override
    {
        win::Unload<Form9>();
        win::testing::FlushUnloaded();
        Модуль1::MasTemper.clear();
        OPTIONS::Reset();
        win::testing::SetWorkArea(std::nullopt);
    }

    // The ticker loaded with a script file of these bytes, its timers left to the test.
    Form9& Load(const QByteArray& script)
    {
        EXPECT_TRUE(folder.WriteBytes("t.vscr", script));
        Form9& f = win::DefaultInstance<Form9>();
        f.Timer1.SetEnabled(false);
        return f;
    }
    // Ticks until the line changes, ending each pause at the pause timer's second tick; returns
    // the text the line showed.
    static QString PlayLine(Form9& f)
    {
        const int line = f.LineIndex();
        const QString shown = Form9::ScrVip(f.Script()[line]);
        for (int ticks = 0; f.LineIndex() == line && ticks < 1000; ++ticks) {
            const int before = f.Step();
            f.Timer1_Timer();
            if (f.Step() == before && f.LineIndex() == line) {
                f.Timer2_Timer();
                f.Timer2_Timer();
            }
        }
        return shown;
    }

    testsupport::TempProgramFolder folder;
    vb::FixedClock clock{QDateTime(QDate(2026, 12, 27), QTime(12, 7, 9))};
    vb::RegionalOverride regional{vb::Regional::Russian()};
};

TEST_F(Ticker, KeywordLinesShowTheirTexts)
{
    struct Row { const char* line; const char* shown; };
    const Row rows[] = {
        {"Print Привет", "Привет"},
        {"  Print Привет", "t Привет"},          // arguments stand at fixed places
        {"print Привет", ""},                    // keywords are case-sensitive
        {"PRINT Привет", ""},
        {"Print", ""},
        {"", ""},
        {"Просто текст", ""},
        {"Temper", "0...0"},
        {"Temper 7", "7...-7"},
        {"Temper 4.5", "4...-4"},                 // halves to the even row
        {"Temper 5.5", "6...-6"},
        {"Temper 132", "132...-132"},
        {"Temper 133", "..."},
        {"Temper -1", "..."},
        {"Temper 1e400", "..."},
        {"Time Москва ,5", "Москва 14:7:9"},
        {"Time Дели ,5.3", "Дели 14:37:9"},
        {"Time Москва ,3", "Москва 12:7:9"},
        {"Time", "9:7:9"},                        // no label, zone 0
        {"Time2 Лондон: ,0,3", " Лондон: 9:7:9"},  // the label keeps the blank after the keyword
        {"Time2 Токио ,9,0", " Токио 21:7:9"},
        {"Time2 X", " X12:7:9"},                  // zones 0 and 0
        {"DateNow", "27.12.2026"},
        {"Print x DateNow", "27.12.2026"},        // the last matching test wins
        {"TimeNow", "12:07:09"},
        {"Сейчас TimeNow", "12:07:09"},
        {"Print Time", " Time9:7:9"},             // "Time" matches after "Print"
    };
    for (const Row& r : rows)
        EXPECT_EQ(Form9::ScrVip(QString::fromUtf8(r.line)), QString::fromUtf8(r.shown)) << r.line;
}

TEST_F(Ticker, TemperShowsDotsBeforeTheWeatherBaseIsLoaded)
{
    Модуль1::MasTemper.clear();
    EXPECT_EQ(Form9::ScrVip("Temper 3"), QString("..."));
}

// A time the clock arithmetic cannot take (a zone of a million hours) shows "..." as an
// unreadable weather row does; the steps go on to the next line and round again.
TEST_F(Ticker, ALineThatCannotBeComputedShowsDotsAndTheTickerGoesOn)
{
    for (const char* line : {"Time X,1000000", "Time2 Y,3,-1000000", "Time2 Y,1000000,3"})
        EXPECT_EQ(Form9::ScrVip(line), QString("...")) << line;
    win::testing::Clear();
    Form9& f = Load("Time X,1000000\r\nPrint \xd1\xeb\xee\xe2\xee");
    EXPECT_EQ(PlayLine(f), QString("..."));
    EXPECT_EQ(PlayLine(f), QString::fromUtf8("Слово"));
    EXPECT_EQ(PlayLine(f), QString("..."));
    EXPECT_TRUE(win::IsLoaded<Form9>());
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
}

TEST_F(Ticker, LinesPlayInTurnIncludingTheEmptyOneAfterTheLastCrLf)
{
    Form9& f = Load("Print \xd1\xeb\xee\xe2\xee\r\nDateNow\r\n");  // "Слово" in Windows-1251
    ASSERT_EQ(f.Script().size(), 3);
    EXPECT_EQ(PlayLine(f), QString::fromUtf8("Слово"));
    EXPECT_EQ(PlayLine(f), QString("27.12.2026"));
    EXPECT_EQ(PlayLine(f), QString());
    EXPECT_EQ(PlayLine(f), QString::fromUtf8("Слово"));
}

TEST_F(Ticker, OnlyCrLfSeparatesLines)
{
    Form9& f = Load("Print a\nb\rc\r\nDateNow");
    EXPECT_EQ(f.Script(), QStringList({"Print a\nb\rc", "DateNow"}));
}

TEST_F(Ticker, AScriptThatCannotBeReadOrIsEmptyPlaysAnEmptyPass)
{
    for (const char* name : {"нет такого.vscr", "", "t.vscr"}) {
        OPTIONS::OptScript = QString::fromUtf8(name);
        Form9& f = Load("");
        EXPECT_EQ(f.Script(), QStringList({QString()})) << name;
        EXPECT_EQ(PlayLine(f), QString());
        EXPECT_EQ(f.LineIndex(), 0);
        win::Unload<Form9>();
        win::testing::FlushUnloaded();
    }
}

TEST_F(Ticker, ALinePausesAtMidHeightUntilTheSecondPauseTickThenLeavesAtTheBottom)
{
    Form9& f = Load("Print A\r\nPrint B");
    f.resize(100, 30);
    while (f.Step() < 8)
        f.Timer1_Timer();
    EXPECT_EQ(f.Step(), 8);
    f.Timer1_Timer();  // printed at y = 9: the pause begins
    EXPECT_EQ(f.Step(), 8);
    EXPECT_TRUE(f.Timer2.Enabled());
    for (int i = 0; i < 5; ++i)
        f.Timer1_Timer();
    EXPECT_EQ(f.Step(), 8);
    f.Timer2_Timer();
    EXPECT_FALSE(f.PauseOver());
    EXPECT_EQ(f.PauseTicks(), 1);
    f.Timer2_Timer();
    EXPECT_TRUE(f.PauseOver());
    EXPECT_EQ(f.PauseTicks(), 0);
    EXPECT_FALSE(f.Timer2.Enabled());

    int ticks = 0;
    while (f.LineIndex() == 0) {
        f.Timer1_Timer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 31 - 8);  // the next line starts once PosY exceeds 30
    EXPECT_EQ(f.Step(), -10);
    EXPECT_FALSE(f.PauseOver());
}

TEST_F(Ticker, MovingTextIsWhiteWaitingTextBlackOnTheSwingingPath)
{
    Form9& f = Load("Print ABCDEFGH");
    f.resize(100, 42);
    const int background = f.Canvas().BackColor();
    auto inkRows = [&](int color) {
        int top = 99, bottom = -1, left = 999;
        const QImage& img = f.Canvas().Image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (testsupport::PixelAt(img, x, y) == color) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                }
        return std::tuple{top, bottom, left};
    };
    f.Timer1_Timer();  // the text colour is black when loaded
    EXPECT_EQ(std::get<1>(inkRows(kWhite)), -1);
    while (f.Step() < 5)
        f.Timer1_Timer();
    f.Timer1_Timer();  // printed at y = 6 in white
    const auto [top, bottom, left] = inkRows(kWhite);
    EXPECT_GE(top, 6);
    EXPECT_LT(bottom, 6 + 16);
    // x = |-sin(17 / 20) * 10 + 14| + 1, about 7.5
    EXPECT_GE(left, 7);
    EXPECT_LT(left, 7 + 4);
    EXPECT_EQ(std::get<1>(inkRows(kBlack)), -1);

    while (f.Step() < 14)  // 42 / 2 - 8 = 13
        f.Timer1_Timer();
    f.Timer1_Timer();  // the pause begins, still in white
    f.Timer1_Timer();  // waiting: black
    EXPECT_EQ(std::get<1>(inkRows(kWhite)), -1);
    EXPECT_GE(std::get<0>(inkRows(kBlack)), 15);
    EXPECT_EQ(testsupport::PixelAt(f.Canvas().Image(), 0, 0), background);
}

TEST_F(Ticker, TheClickSpotEndsThePauseAndTheNewTextKeepsThatState)
{
    Form9& f = Load("Print A\r\nPrint B");
    while (f.Step() < 14)
        f.Timer1_Timer();
    f.Timer1_Timer();
    f.Timer2_Timer();  // one tick of the pause counted
    ASSERT_EQ(f.Step(), 14);
    testsupport::MouseClick(&f.Image1, QPoint(5, 5));
    EXPECT_TRUE(f.PauseOver());
    EXPECT_TRUE(f.Timer2.Enabled());  // the pause timer is left as it is
    EXPECT_EQ(f.PauseTicks(), 1);
    f.Timer1_Timer();
    EXPECT_EQ(f.Step(), 15);

    // A new text starts at its first line and, the pause being over, passes mid-height.
    f.ActivLoadScriptMASIV("Print C\r\nPrint D");
    EXPECT_EQ(f.LineIndex(), 0);
    EXPECT_EQ(f.Step(), -10);
    EXPECT_TRUE(f.PauseOver());
    for (int i = 0; i < 30; ++i)
        f.Timer1_Timer();
    EXPECT_EQ(f.Step(), 20);
}

TEST_F(Ticker, StepIntervalComesFromTheSpeedSettingAndThePauseTimerRunsFromLoad)
{
    vb::RegionalOverride en(vb::Regional::EnglishUS());
    struct Row { const char* speed; int interval; };
    const Row rows[] = {{"50", 50}, {"40.5", 40}, {"41.5", 42}, {" 7 ", 7}, {"0", 0},
                        {"", 0},    {"быстро", 0}, {"-5", 0},   {"70000", 0}};
    for (const Row& r : rows) {
        OPTIONS::OptSpeedBStr = QString::fromUtf8(r.speed);
        Form9& f = win::DefaultInstance<Form9>();
        EXPECT_EQ(f.Timer1.Interval(), r.interval) << r.speed;
        EXPECT_EQ(f.Timer2.Interval(), 1500);
        EXPECT_TRUE(f.Timer2.Running());
        win::Unload<Form9>();
        win::testing::FlushUnloaded();
    }
}

TEST_F(Ticker, WithoutATaskbarClockItStandsTopmostAtTheBottomRightOfTheWorkArea)
{
    Form9& f = Load("Print A");
    f.Show();
    EXPECT_TRUE(f.isWindow());
    EXPECT_EQ(f.geometry(), QRect(924, 696, 100, 42));
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(f.ShowsInTaskbar());
    EXPECT_EQ(f.Image1.geometry(), QRect(67, 31, 11, 11));

    // Detached already: it stays this same borderless topmost window.
    const WId native = f.winId();
    testsupport::MouseDoubleClick(&f, QPoint(20, 20));
    EXPECT_TRUE(f.isWindow());
    EXPECT_EQ(f.winId(), native);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(f.ShowsInTaskbar());
    EXPECT_TRUE(f.isVisible());
}

TEST_F(Ticker, AnyButtonDragsTheWindow)
{
    Form9& f = Load("Print A");
    f.Show();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        const QPoint start = f.pos();
        const QPoint grip = f.mapToGlobal(QPoint(10, 10));
        // The pointer at grip + offset, wherever the window has moved by then.
        auto at = [&](QPoint offset) { return grip + offset - f.mapToGlobal(QPoint(0, 0)); };
        QCursor::setPos(grip);
        testsupport::MousePress(&f, at({0, 0}), button);
        testsupport::MouseMove(&f, at({-6, -8}), button);
        testsupport::MouseMove(&f, at({-30, -40}), button);
        testsupport::MouseRelease(&f, at({-30, -40}), button);
        EXPECT_EQ(f.pos(), start + QPoint(-30, -40));
        testsupport::MouseMove(&f, at({50, 50}));  // released: no longer dragged
        EXPECT_EQ(f.pos(), start + QPoint(-30, -40));
    }
}

}  // namespace

namespace {

// The delivered scripts play in the delivered program folder: every line but the empty one
// after the last CR LF shows something that fits the window where the line waits (x about 5),
// at a time of the widest figures, and main.ini names a script that the settings window lists.
TEST(DeliveredScripts, ShowTextOnEveryLineAndMainIniNamesOne)
{
    vb::SetProgramFolder(testsupport::DeliveredPath());
    vb::FixedClock clock(QDateTime(QDate(2026, 12, 27), QTime(22, 58, 58)));
    Модуль1::LoadTemper();
    const QStringList scripts = vb::Dir(vb::ProgramFolder() + QStringLiteral("\\*.vscr"));
    EXPECT_GE(scripts.size(), 2);
    for (const QString& name : scripts) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = vb::ReadAllBytes(vb::ProgramFolder() + "\\" + name);
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        Form9& f = win::DefaultInstance<Form9>();
        f.ActivLoadScript(name);
        const QStringList& lines = f.Script();
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(lines.last(), QString());
        for (int i = 0; i + 1 < lines.size(); ++i) {
            const QString shown = Form9::ScrVip(lines[i]);
            EXPECT_FALSE(shown.isEmpty()) << lines[i].toStdString();
            EXPECT_NE(shown, QStringLiteral("...")) << lines[i].toStdString();
            EXPECT_LE(f.Canvas().TextWidth(shown), f.width() - 6) << shown.toStdString();
        }
        win::Unload<Form9>();
        win::testing::FlushUnloaded();
    }
    const QString script = OPTIONS::GetINI("MAIN", "Script", OPTIONS::MainIni()).section(QChar(0), 0, 0);
    EXPECT_TRUE(scripts.contains(script)) << script.toStdString();
    Модуль1::MasTemper.clear();
    vb::SetProgramFolder(QString());
}

}  // namespace
