// The update page against an update server of the test's own on 127.0.0.1: the list with its
// installed marks, the check's errors, and the download into the program folder only.
#include "platform/vb/error.h"
#include "platform/net/hosts.h"
#include "platform/net/http.h"
#include "platform/net/inet.h"
#include "platform/vb/cp1251.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"
#include "platform/win/controls/listbox.h"
#include "platform/win/msgbox.h"
#include "settings/updates.h"
#include "tests/support/current_dir.h"
#include "tests/support/http_server.h"
#include "tests/support/program_folder.h"
#include "tests/support/qtprint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kList = "/tvr/uplist.php";
const QString kNotConnected = "\r\n........ВЫ НЕ ПОДКЛЮЧЕНЫ К ИНТЕРНЕТУ!......";

class UpdatePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.IsListening());
        net::SetUpdateHost(server.Host());
        net::SetTimeouts({2000, 1000});
        win::testing::SetTestMode(true);
        win::testing::Clear();
    }
    void TearDown() override
    {
        net::SetUpdateHost(QString());
        net::ResetTimeouts();
        win::testing::Clear();
    }
    QStringList Entries() const
    {
        QStringList entries;
        for (int i = 0; i < list.ListCount(); ++i)
            entries << list.List(i);
        return entries;
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& call : win::testing::MessageLog())
            texts << call.prompt;
        return texts;
    }
    // The list as the server sends it: Windows-1251.
    void ServeList(const QByteArray& utf8) { server.Serve(kList, vb::EncodeCp1251(QString::fromUtf8(utf8))); }
    void Check() { updates::CheckUpdates(masUpdate, list); }
    void Download(int index)
    {
        list.SetListIndex(index);
        updates::DownloadUpdate(masUpdate, list, inet);
    }

    testsupport::TempProgramFolder folder;
    testsupport::CurrentDirectory inFolder{folder.Path()};
    testsupport::LocalHttpServer server;
    win::ListBox list;
    QStringList masUpdate;
    net::Inet inet;
};

TEST_F(UpdatePage, TwoGroupsTheSecondInstalled)
{
    ASSERT_TRUE(folder.WriteBytes("Plugins/Moon.dll", "12345"));
    ServeList("Часы|Plugins\\Clock.dll|10|" + server.Url("/c").toUtf8()
                            + "|Луна|Plugins\\Moon.dll|5|" + server.Url("/m").toUtf8());
    Check();
    EXPECT_EQ(Entries(), (QStringList{"Часы", "Луна  - Установлен"}));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(masUpdate.size(), 8);
}

TEST_F(UpdatePage, CheckErrorsShowOneBoxAfterTheGroupsBefore)
{
    ASSERT_TRUE(folder.WriteBytes("a.txt", "123"));
    const struct {
        const char* name;
        QByteArray body;
        QStringList entries;
        QString message;
    } cases[] = {
        {"a body ending in |", "Один|a.txt|3|http://127.0.0.1:1/a|", {"Один  - Установлен"}, vb::StandardDescription(9)},
        {"a group without its size", "Один|a.txt|3|u|Два|b.txt", {"Один  - Установлен"}, vb::StandardDescription(9)},
        {"a size that is not a number", "Один|a.txt|три|u", {}, vb::StandardDescription(13)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        win::testing::Clear();
        ServeList(c.body);
        Check();
        EXPECT_EQ(Entries(), c.entries);
        EXPECT_EQ(Messages(), QStringList{c.message + kNotConnected});
    }
}

TEST_F(UpdatePage, AnEmptyBodyEmptiesTheListSilently)
{
    list.AddItem("старое");
    ServeList("");
    Check();
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(UpdatePage, AnUnreachableServerKeepsTheListAndSaysSo)
{
    testsupport::RefusingHost refusing;
    net::SetUpdateHost(refusing.Host());
    list.AddItem("старое");
    Check();
    EXPECT_EQ(Entries(), QStringList{"старое"});
    EXPECT_EQ(Messages().size(), 1);
}

TEST_F(UpdatePage, ADownloadWritesTheFileAndChecksAgain)
{
    ServeList("Луна|Plugins\\Moon.dll|6|" + server.Url("/moon").toUtf8());
    server.Serve("/moon", "MOON!\n");
    ASSERT_TRUE(QDir().mkpath(folder.FilePath("Plugins")));
    Check();
    ASSERT_EQ(Entries(), QStringList{"Луна"});
    Download(0);
    EXPECT_EQ(Messages(), QStringList{server.Url("/moon")});
    QFile f(folder.FilePath("Plugins/Moon.dll"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "MOON!\n");
    EXPECT_EQ(server.Requests(kList), 2);
    EXPECT_EQ(Entries(), QStringList{"Луна  - Установлен"});
    // Nothing is left beside it.
    EXPECT_EQ(QDir(folder.FilePath("Plugins")).entryList(QDir::Files | QDir::Hidden), QStringList{"Moon.dll"});
}

TEST_F(UpdatePage, AZeroByteDownloadWritesNothingAndChecksAgain)
{
    ServeList("Новое|new.txt|4|" + server.Url("/new").toUtf8());
    server.Serve("/new", "");
    Check();
    Download(0);
    EXPECT_FALSE(QFile::exists(folder.FilePath("new.txt")));
    EXPECT_EQ(server.Requests("/new"), 1);
    EXPECT_EQ(server.Requests(kList), 2);
    EXPECT_EQ(Entries(), QStringList{"Новое"});
}

TEST_F(UpdatePage, DownloadsThatDoNothing)
{
    ServeList("Без адреса|x.txt|3");
    Check();
    ASSERT_EQ(Entries(), QStringList{"Без адреса"});
    Download(-1);  // nothing selected
    Download(0);   // no URL
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(server.Requests(kList), 1);
    EXPECT_FALSE(QFile::exists(folder.FilePath("x.txt")));

    // Nothing fetched yet.
    masUpdate.clear();
    list.Clear();
    list.AddItem("одна");
    Download(0);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(UpdatePage, AFailedTransferLeavesTheOldFileAndTheList)
{
    testsupport::RefusingHost refusing;
    ASSERT_TRUE(folder.WriteBytes("old.txt", "old"));
    ServeList("Старое|old.txt|9|http://" + refusing.Host().toUtf8() + "/old");
    Check();
    Download(0);
    EXPECT_EQ(folder.ReadText("old.txt"), "old");
    EXPECT_EQ(server.Requests(kList), 1);
    EXPECT_EQ(Entries(), QStringList{"Старое"});
    EXPECT_EQ(Messages().size(), 1);  // the URL only
}

TEST_F(UpdatePage, APathOutsideTheProgramFolderIsListedAndRefused)
{
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::link(outside.path(), folder.FilePath("out")));
    // A link whose target is not there yet, and one that points inside: the write would follow
    // either.
    ASSERT_TRUE(QFile::link(outside.filePath("evil.txt"), folder.FilePath("dangling.txt")));
    ASSERT_TRUE(QFile::link(outside.path() + "/gone", folder.FilePath("gone")));
    ASSERT_TRUE(folder.WriteBytes("inside.txt", "own"));
    ASSERT_TRUE(QFile::link(folder.FilePath("inside.txt"), folder.FilePath("alias.txt")));
    const QString paths[] = {"..\\evil.txt", "Plugins\\..\\..\\evil.txt", outside.filePath("evil.txt"),
                             "C:\\evil.txt", "out\\evil.txt", "", "dangling.txt", "gone\\evil.txt",
                             "alias.txt"};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        win::testing::Clear();
        ServeList("Чужое|" + path.toUtf8() + "|4|" + server.Url("/evil").toUtf8());
        server.Serve("/evil", "evil");
        Check();
        ASSERT_EQ(Entries(), QStringList{"Чужое"});
        Download(0);
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_TRUE(Messages()[0].contains("вне папки программы")) << Messages()[0].toStdString();
        EXPECT_EQ(server.Requests("/evil"), 0);
        EXPECT_FALSE(QFile::exists(outside.filePath("evil.txt")));
        EXPECT_FALSE(QFile::exists(QDir(folder.Path()).filePath("../evil.txt")));
        EXPECT_EQ(folder.ReadText("inside.txt"), "own");
    }
}

TEST_F(UpdatePage, AnErrorPageIsNeverInstalled)
{
    const struct {
        int status;
        const char* info;
    } cases[] = {{404, "404 Not Found"}, {500, "500 Internal Server Error"}};
    ASSERT_TRUE(folder.WriteBytes("Plugins/Moon.dll", "library"));
    for (const auto& c : cases) {
        win::testing::Clear();
        server.Serve("/m", "<html>error page</html>", c.status);
        ServeList("Луна|Plugins\\Moon.dll|7|" + server.Url("/m").toUtf8());
        Check();
        ASSERT_EQ(Entries(), QStringList{"Луна  - Установлен"}) << c.status;
        Download(0);
        EXPECT_EQ(folder.ReadText("Plugins/Moon.dll"), "library") << c.status;
        ASSERT_EQ(Messages().size(), 2) << c.status;  // the URL, then the failure
        EXPECT_TRUE(Messages()[1].contains(c.info)) << Messages()[1].toStdString();
        EXPECT_EQ(Entries(), QStringList{"Луна  - Установлен"}) << c.status;
    }
    EXPECT_TRUE(QDir(folder.FilePath("Plugins")).entryList(QDir::Files | QDir::Hidden) == QStringList{"Moon.dll"});
}

TEST_F(UpdatePage, ACheckWithoutAServerEndsInItsMessage)
{
    const auto descriptionOf = [](net::Outcome outcome) {
        try {
            net::RaiseTransferError(outcome);
        } catch (const vb::Error& e) {
            return e.Description();
        }
        return QString();
    };
    const testsupport::RefusingHost refusing;
    server.Trickle("/slow/tvr/uplist.php", 100);
    net::SetTimeouts({2000, 1000, 1500});
    const struct {
        const char* name;
        QString host;
        net::Outcome outcome;
    } cases[] = {
        {"nothing listens", refusing.Host(), net::Outcome::CannotConnect},
        {"a list that never ends", server.Host() + "/slow", net::Outcome::TimedOut},
    };
    for (const auto& c : cases) {
        win::testing::Clear();
        list.Clear();
        list.AddItem("прежнее");
        net::SetUpdateHost(c.host);
        Check();
        EXPECT_EQ(Messages(), QStringList{descriptionOf(c.outcome) + kNotConnected}) << c.name;
    }
}

TEST(UpdatePaths, SafeLocalPathKeepsInsideTheProgramFolder)
{
    testsupport::TempProgramFolder folder;
    testsupport::CurrentDirectory inFolder(folder.Path());
    const QString root = QFileInfo(folder.Path()).canonicalFilePath();
    EXPECT_EQ(updates::SafeLocalPath("Plugins\\Moon.dll"), root + "/Plugins/Moon.dll");
    EXPECT_EQ(updates::SafeLocalPath("a\\..\\b.txt"), root + "/b.txt");
    EXPECT_EQ(updates::SafeLocalPath("."), "");
    EXPECT_EQ(updates::SafeLocalPath("..\\" + QFileInfo(root).fileName() + "\\x"), root + "/x");
    // Started elsewhere, relative paths lead out of the program folder.
    testsupport::CurrentDirectory elsewhere(QDir::tempPath());
    EXPECT_EQ(updates::SafeLocalPath("Plugins\\Moon.dll"), "");
}

}  // namespace
