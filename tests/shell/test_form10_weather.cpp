// The side panel's weather page against a weather provider of the test's own on 127.0.0.1: the
// download writes the weather base and refills the table, and every failure leaves the old base
// on disk, in memory and in the table.
#include "platform/vb/error.h"
#include "core/modul1.h"
#include "core/modul1_places.h"
#include "platform/net/hosts.h"
#include "platform/net/http.h"
#include "platform/vb/clock.h"
#include "platform/vb/error.h"
#include "platform/win/msgbox.h"
#include "shell/form10.h"
#include "tests/support/delivered.h"
#include "tests/support/http_server.h"
#include "tests/support/program_folder.h"
#include "tests/support/qtprint.h"
#include "tests/support/weather_fixture.h"

#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

using testsupport::FixtureWeather;
using testsupport::WeatherFixture;
using testsupport::WeatherScript;

const QString kScriptPath = "/js/rbc_weather.js";
const QString kNotConnected = "\r\n........ВЫ НЕ ПОДКЛЮЧЕНЫ К ИНТЕРНЕТУ!......";

class WeatherPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.IsListening());
        ASSERT_TRUE(testsupport::CopyDeliveredTree(folder.Path(), "Pictures").isEmpty());
        ASSERT_TRUE(testsupport::CopyDelivered("temper.vtem", folder.Path()));
        oldBase = Base();
        net::SetWeatherHost(server.Host());
        net::SetTimeouts({2000, 1000});
        win::testing::SetTestMode(true);
        win::testing::Clear();
        Модуль1::LoadTemper();
        panel = std::make_unique<Form10>();
        panel->ВыводСпискаТемп();
    }
    void TearDown() override
    {
        panel.reset();
        net::SetWeatherHost(QString());
        net::ResetTimeouts();
        win::testing::Clear();
        Модуль1::MasTemper.clear();
        Модуль1::TemperDate.clear();
    }

    QByteArray Base() const
    {
        QFile f(folder.FilePath("temper.vtem"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList BaseLines() const { return folder.ReadText("temper.vtem").split("\r\n"); }

    // The table's rows as "city|t1|t2".
    QStringList Rows() const
    {
        QStringList rows;
        const win::ListView& t = panel->ListView1;
        for (int i = 1; i <= t.ListCount(); ++i)
            rows << t.ItemText(i) + "|" + t.SubItem(i, 1) + "|" + t.SubItem(i, 2);
        return rows;
    }

    testsupport::TempProgramFolder folder;
    testsupport::LocalHttpServer server;
    std::unique_ptr<Form10> panel;
    QByteArray oldBase;
};

TEST_F(WeatherPage, ADownloadWritesTheBaseAndRefillsTheTable)
{
    const WeatherFixture w = FixtureWeather();
    server.Serve(kScriptPath, WeatherScript(w));
    vb::FixedClock clock(QDateTime(QDate(2026, 12, 27), QTime(14, 5, 9)));
    panel->Command2_Click();
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
    EXPECT_EQ(server.Requests(kScriptPath), 1);

    // 133 rows of the 140 items, names untrimmed, temperatures in the base's number form.
    const QStringList lines = BaseLines();
    ASSERT_EQ(lines.size(), 135);  // 133 rows, the date line, and nothing after its CR LF
    EXPECT_EQ(lines[0], "  Ростов Великий / 7/-3");
    EXPECT_EQ(lines[1], "Архангельск/-12/ 12");
    EXPECT_EQ(lines[2], "Астрахань/ 0/-1");
    EXPECT_EQ(lines[3], "Барнаул/ 4.5/ 8");
    EXPECT_EQ(lines[4], "Белгород/ 5/ 0");
    EXPECT_EQ(lines[132], "Тунис/ 7/ 14");
    const QString date = "База Погоды на: 27.12.2026 14:05:09";
    EXPECT_EQ(lines[133], date);
    EXPECT_EQ(lines[134], "");

    // Read back into memory and shown: the city trimmed, the temperatures as integers.
    ASSERT_EQ(Модуль1::MasTemper.size(), 133u);
    EXPECT_EQ(Модуль1::TemperDate, date);
    const win::ListView& t = panel->ListView1;
    ASSERT_EQ(t.ColumnCount(), 4);
    ASSERT_EQ(t.ListCount(), 133);
    const QStringList rows = Rows();
    EXPECT_EQ(rows[0], "Ростов Великий|7|-3");
    EXPECT_EQ(rows[3], "Барнаул|4|8");  // 4.5 reads back as 4, a half to the even number
    EXPECT_EQ(rows[132], w.names[132] + "|" + w.first[132] + "|" + w.second[132]);
    EXPECT_EQ(panel->Label6.Caption(), date);
}

// After a start with a damaged base (an empty weather table), the next download writes a good
// one and the table fills.
TEST_F(WeatherPage, ADownloadAfterADamagedBaseWritesAGoodOne)
{
    ASSERT_TRUE(folder.WriteLines("temper.vtem", {"Город/1/2"}));
    Модуль1::MasTemper.clear();
    Модуль1::TemperDate.clear();
    panel->ВыводСпискаТемп();
    ASSERT_EQ(panel->ListView1.ListCount(), 0);
    server.Serve(kScriptPath, WeatherScript(FixtureWeather()));
    panel->Command2_Click();
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
    EXPECT_EQ(BaseLines().size(), 135);
    EXPECT_EQ(Модуль1::MasTemper.size(), 133u);
    EXPECT_EQ(panel->ListView1.ListCount(), 133);
    EXPECT_FALSE(Модуль1::TemperDate.isEmpty());
}

TEST_F(WeatherPage, TheTableHasTheFourColumnsAndTheCloudMark)
{
    const win::ListView& t = panel->ListView1;
    ASSERT_EQ(t.ColumnCount(), 4);
    const vb::Single w = t.Width();
    const struct {
        QString text;
        int icon;
        vb::Single width;
    } columns[] = {{"Город", 0, w / 2.4f}, {"", 1, w / 6}, {"", 2, w / 6}, {"", 1, w / 8}};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(t.ColumnText(c), columns[c - 1].text) << c;
        EXPECT_EQ(t.ColumnIcon(c), columns[c - 1].icon) << c;
        EXPECT_NEAR(t.ColumnWidth(c), columns[c - 1].width, 15) << c;
    }
    ASSERT_EQ(t.ListCount(), 133);
    for (int row : {1, 133}) {
        EXPECT_EQ(t.SubItem(row, 3), "");
        EXPECT_EQ(t.SubItemIcon(row, 3), 4);
        EXPECT_EQ(t.SubItemToolTip(row, 3), "Облачно....");
    }
    EXPECT_EQ(Rows()[0], "С-Петербург|-8|-3");
    EXPECT_EQ(panel->Label6.Caption(), Модуль1::TemperDate);
    // The date line lies below the table, where the table does not cover it.
    EXPECT_GE(panel->Label6.Top(), t.Top() + t.Height());
    EXPECT_LE(panel->Label6.Top() + panel->Label6.Height(), panel->Command2.Top());
    const QRect room(0, 0, panel->Label6.width(), 1000);
    const QRect need = QFontMetrics(panel->Label6.font())
                           .boundingRect(room, Qt::TextWordWrap, "База Погоды на: 27.12.2026 14:05:09");
    EXPECT_LE(need.height(), panel->Label6.height());
    EXPECT_LE(need.width(), panel->Label6.width());
}

WeatherFixture Without(int keep)
{
    WeatherFixture w = FixtureWeather();
    w.names = w.names.mid(0, keep);
    return w;
}

TEST_F(WeatherPage, AFailedDownloadShowsTheErrorAndKeepsTheOldBase)
{
    WeatherFixture quoted = FixtureWeather();
    quoted.names[7] = " \"Владивосток";
    WeatherFixture huge = FixtureWeather();
    huge.first[9] = "1e999";
    WeatherFixture broken = FixtureWeather();
    broken.names[5] = "Благо\r\nвещенск";
    WeatherFixture wide = FixtureWeather();
    wide.first[9] = "40000";
    WeatherFixture below = FixtureWeather();
    below.second[20] = "-32769";
    QByteArray noMarker = WeatherScript(FixtureWeather());
    noMarker.replace("document.write('<TABLE", "document.write('<table");
    QByteArray outOfOrder = WeatherScript(FixtureWeather());
    outOfOrder.replace("tickers3=", "tickersX=").replace("tickers4=", "tickers3=").replace("tickersX=", "tickers4=");

    const struct {
        const char* name;
        QByteArray script;  // empty: nothing listens
        QString description;
    } cases[] = {
        {"no server", {}, vb::StandardDescription(5)},
        {"no table marker", noMarker, vb::StandardDescription(5)},
        {"lists out of order", outOfOrder, vb::StandardDescription(5)},
        {"100 names", WeatherScript(Without(100)), vb::StandardDescription(9)},
        {"132 names", WeatherScript(Without(132)), vb::StandardDescription(9)},
        {"a name the base could not read back", WeatherScript(quoted), vb::StandardDescription(5)},
        {"a temperature beyond any number", WeatherScript(huge), vb::StandardDescription(6)},
        // The base's reader would give other rows, or fail at the next start-up.
        {"a name with a line break", WeatherScript(broken), vb::StandardDescription(5)},
        {"133 names, the last with the script's tail", WeatherScript(Without(133)), vb::StandardDescription(5)},
        {"a temperature beyond an Integer", WeatherScript(wide), vb::StandardDescription(5)},
        {"a temperature below an Integer", WeatherScript(below), vb::StandardDescription(5)},
    };
    const testsupport::RefusingHost refusing;
    const QStringList rowsBefore = Rows();
    const QString dateBefore = Модуль1::TemperDate;
    const auto memory = [] {
        QStringList rows;
        for (const Модуль1::TemperRec& t : Модуль1::MasTemper)
            rows << t.TemGor + "|" + QString::number(t.TemT1) + "|" + QString::number(t.TemT2);
        return rows;
    };
    const QStringList memoryBefore = memory();
    ASSERT_EQ(memoryBefore.size(), 133);
    for (const auto& c : cases) {
        win::testing::Clear();
        if (c.script.isEmpty()) {
            net::SetWeatherHost(refusing.Host());
        } else {
            net::SetWeatherHost(server.Host());
            server.Serve(kScriptPath, c.script);
        }
        panel->Command2_Click();
        ASSERT_EQ(win::testing::MessageLog().size(), 1) << c.name;
        const win::testing::BoxCall& box = win::testing::MessageLog()[0];
        EXPECT_EQ(box.prompt, c.description + kNotConnected) << c.name;
        EXPECT_EQ(box.buttons, win::vbOKOnly) << c.name;
        EXPECT_EQ(box.title, "") << c.name;  // the application's title
        EXPECT_EQ(Base(), oldBase) << c.name;
        EXPECT_EQ(Модуль1::TemperDate, dateBefore) << c.name;
        EXPECT_EQ(memory(), memoryBefore) << c.name;
        EXPECT_EQ(Rows(), rowsBefore) << c.name;
    }
    EXPECT_TRUE(QDir(folder.Path()).entryList({"*.tmp", "*~", ".*temper*"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(WeatherPage, AServerThatNeverAnswersEndsInTheTimeOut)
{
    server.Hang(kScriptPath);
    panel->Command2_Click();
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_EQ(win::testing::MessageLog()[0].prompt, vb::StandardDescription(5) + kNotConnected);
    EXPECT_EQ(server.Requests(kScriptPath), 1);
    EXPECT_EQ(Base(), oldBase);
}

TEST_F(WeatherPage, AHeaderClickSortsAscendingByThatColumnAsText)
{
    QHeaderView* header = panel->ListView1.header();
    const auto column = [this](int k) {
        QStringList texts;
        for (int i = 1; i <= panel->ListView1.ListCount(); ++i)
            texts << (k == 0 ? panel->ListView1.ItemText(i) : panel->ListView1.SubItem(i, k));
        return texts;
    };
    const auto ascending = [](const QStringList& texts) {
        for (int i = 1; i < texts.size(); ++i)
            if (QString::compare(texts[i - 1], texts[i], Qt::CaseInsensitive) > 0)
                return false;
        return true;
    };
    emit header->sectionClicked(1);
    const QStringList once = column(1);
    EXPECT_TRUE(ascending(once));
    // As text: "-10" before "-3", and "13" before "7".
    ASSERT_TRUE(once.contains("-10") && once.contains("-3") && once.contains("13") && once.contains("7"));
    EXPECT_LT(once.lastIndexOf("-10"), once.indexOf("-3"));
    EXPECT_LT(once.lastIndexOf("13"), once.indexOf("7"));
    emit header->sectionClicked(1);
    EXPECT_EQ(column(1), once);
    EXPECT_TRUE(panel->ListView1.Sorted());
    EXPECT_EQ(panel->ListView1.SortKey(), 1);
    EXPECT_EQ(panel->ListView1.SortOrder(), 0);

    emit header->sectionClicked(0);
    EXPECT_TRUE(ascending(column(0)));
    EXPECT_EQ(panel->ListView1.ListCount(), 133);
}

}  // namespace
