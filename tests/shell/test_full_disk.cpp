// Every writer of the program's files on a disk that fills up half-way through the new file:
// the old file stays whole, no temporary file is left beside it, and the writer reports the
// failure as it reports any other (61 for the text files).
#include "core/modul1.h"
#include "core/modul1_places.h"
#include "core/modul1_regions.h"
#include "core/options.h"
#include "platform/net/hosts.h"
#include "platform/net/http.h"
#include "platform/registry/store.h"
#include "platform/vb/cp1251.h"
#include "platform/vb/error.h"
#include "platform/win/msgbox.h"
#include "shell/form10.h"
#include "tests/support/delivered.h"
#include "tests/support/full_disk.h"
#include "tests/support/http_server.h"
#include "tests/support/program_folder.h"
#include "tests/support/vb_error.h"
#include "tests/support/weather_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace {

// An unopenable file gives the marker "<missing>" instead of empty bytes, so a file that vanished
// never compares equal to one that was emptied.
QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces %1 in the pattern with 0 to count - 1 and ends every line, the last too, with CRLF.
// Lines("%1#200", 900) runs from "0#200" to "899#200": 6190 characters plus 1800 for line ends,
// 7990 bytes, well over the 4096 that its row allows.
QByteArray Lines(const QString& line, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << line.arg(i);
    return vb::EncodeCp1251(lines.join("\r\n") + "\r\n");
}

class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win::testing::SetTestMode(true);
        win::testing::Clear();
        Модуль1::AfterListGorLoaded = nullptr;
    }
    // Runs after the test body's locals are gone, also when an ASSERT ended it early. The weather
    // host must not keep pointing at the destroyed server, and the store is detached while the
    // folder member still exists.
    void TearDown() override
    {
        registry::testing::SetStoreFile(QString());
        net::SetWeatherHost(QString());
        net::ResetTimeouts();
        Модуль1::FreeRegions();
        Модуль1::ResetData();
        win::testing::Clear();
    }
    testsupport::TempProgramFolder folder;
};

}  // namespace

TEST_F(FullDiskTest, EveryWriterKeepsTheOldFileWholeAndReportsIt)
{
    testsupport::LocalHttpServer server;
    ASSERT_TRUE(server.IsListening());
    // The download has to succeed, so that the weather row fails at writing and not at fetching.
    server.Serve("/js/rbc_weather.js", testsupport::WeatherScript(testsupport::FixtureWeather()));
    const QString notConnected = "\r\n........ВЫ НЕ ПОДКЛЮЧЕНЫ К ИНТЕРНЕТУ!......";
    // Lives outside the table because the weather row creates it in read and uses it again in
    // write; both lambdas capture it by reference.
    std::unique_ptr<Form10> panel;

    struct Row {
        const char* name;
        const char* file;
        QByteArray old;
        rlim_t room;                           // what the disk still takes of the new file
        std::function<void(const QString&)> read;  // takes the old file in, as the program would
        // Gives the outcome as text, so that error numbers, true/false results and message prompts
        // can share one comparison.
        std::function<QString(const QString&)> write;
        QString reported;
    };
    const Row rows[] = {
        {"places list", "Города.txt", Lines("1##Город%1##55.75##37.62##3####1##", 220), 4096,
         [](const QString& p) { Модуль1::LoadListGor(p); },
         [](const QString& p) { return QString::number(testsupport::VbErrorOf([&] { Модуль1::SaveListGor(p); })); },
         "61"},
        {"regions", "Data.txt", "NEW=Суша\r\n" + Lines("%1#200", 900), 4096,
         [](const QString& p) { Модуль1::LoadRegions(p); },
         [](const QString&) { return QString::number(testsupport::VbErrorOf([] { Модуль1::SaveRegions(); })); },
         "61"},
        {"settings", "main.ini", "[MAIN]\r\nSKIN=Skins\\blue.jss\r\n" + Lines("Key%1=value", 700), 4096, nullptr,
         [](const QString& p) { return OPTIONS::PutINI("MAIN", "SKIN", "Skins\\green.jss", p) ? "true" : "false"; },
         "false"},
        {"weather base", "temper.vtem", {}, 1024,
         [&](const QString&) {
             // A failed ASSERT here leaves only this lambda; the loop below still goes on with the
             // row.
             ASSERT_TRUE(testsupport::CopyDelivered("temper.vtem", folder.Path()));
             ASSERT_TRUE(testsupport::CopyDeliveredTree(folder.Path(), "Pictures").isEmpty());
             Модуль1::LoadTemper();
             net::SetWeatherHost(server.Host());
             panel = std::make_unique<Form10>();
         },
         [&](const QString&) {
             panel->Command2_Click();
             return win::testing::MessageLog().isEmpty() ? QString() : win::testing::MessageLog()[0].prompt;
         },
         vb::StandardDescription(61) + notConnected},
        {"registry store", "registry.json", {}, 4096,
         [](const QString& p) {
             registry::testing::SetStoreFile(p);
             for (int i = 0; i < 150; ++i)
                 ASSERT_TRUE(registry::SetValue(QStringLiteral("Key%1.Data\\CLSID").arg(i), QString(), "{0000}"));
         },
         [](const QString&) { return registry::SetValue(".velm", QString(), "Velmira V3.0") ? "true" : "false"; },
         "false"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        win::testing::Clear();
        const QString path = folder.FilePath(r.file);
        // An empty old means that the row's read step creates the file itself.
        if (!r.old.isEmpty())
            ASSERT_TRUE(folder.WriteBytes(r.file, r.old));
        // The settings row has nullptr here, and calling an empty std::function would throw.
        if (r.read)
            r.read(path);
        // Taken after read, since two rows have no file before it.
        const QByteArray before = Contents(path);
        // With an old file no larger than the room, a rewrite of similar size could fit and
        // nothing would fail.
        ASSERT_GT(before.size(), qsizetype(r.room));
        // Hidden files are listed too, so a leftover with a dot name is noticed.
        const QStringList filesBefore = QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden);
        QString reported;
        {
            // The inner block ends the limit before the checks below.
            testsupport::FullDisk full(r.room);
            reported = r.write(path);
        }
        EXPECT_EQ(reported, r.reported);
        EXPECT_EQ(Contents(path), before);
        EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden), filesBefore) << "a file was left beside";
    }
    // The failed update must also leave the weather table in memory filled; the size is asserted
    // first because the next line indexes it.
    ASSERT_EQ(Модуль1::MasTemper.size(), 133u);
    EXPECT_EQ(Модуль1::MasTemper[0].TemGor, "С-Петербург");
    panel.reset();
}
