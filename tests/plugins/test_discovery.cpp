#include "platform/vb/error.h"
#include "plugin_folder.h"

#include "core/options.h"
#include "platform/com/object.h"
#include "platform/vb/error.h"
#include "platform/registry/store.h"
#include "platform/win/msgbox.h"
#include "tests/support/main_ini.h"

#include <QTemporaryDir>
#include <QThread>
#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace OPTIONS;

namespace {

class DiscoveryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        win::testing::Clear();
        WriteIni();
    }
    void TearDown() override
    {
        Reset();
        win::testing::Clear();
    }
    void WriteIni(const std::vector<testsupport::IniKey>& changes = {})
    {
        ASSERT_TRUE(folder.WriteLines("main.ini",
                                      testsupport::MainIniLines(testsupport::CompleteMainIni(), changes)));
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& call : win::testing::MessageLog())
            texts << call.prompt;
        return texts;
    }
    QStringList Names() const
    {
        QStringList names;
        for (const PluginRec& p : MasPlugin)
            names << p.PlName;
        return names;
    }
    // The table is whole: one object per entry, each answering the entry's name.
    void ExpectConsistentTable() const
    {
        ASSERT_EQ(MasPlugin.size(), static_cast<size_t>(PluginCount));
        ASSERT_EQ(MasPluginObj.size(), static_cast<size_t>(PluginCount));
        EXPECT_EQ(PluginUBound(), PluginCount - 1);
        for (int k = 0; k < PluginCount; ++k) {
            EXPECT_EQ(MasPlugin[k].PlIndex, k);
            ASSERT_NE(MasPluginObj[k], nullptr);
            EXPECT_EQ(com::Call(MasPluginObj[k], "Load").toString(), MasPlugin[k].PlName);
        }
    }
    ProgramFolderFixture folder;
};

}  // namespace

TEST_F(DiscoveryTest, AnEmptyOrMissingPluginsFolderListsNothingAndReadsTheSettings)
{
    LoadOptions();
    EXPECT_EQ(PluginCount, 0);
    EXPECT_EQ(PluginUBound(), -1);
    EXPECT_EQ(OptFontSize, 12);
    QDir().mkpath(folder.FilePath("Plugins"));
    ASSERT_TRUE(folder.WriteLines("Plugins/readme.txt", {"no library"}));
    LoadOptions();
    EXPECT_EQ(PluginCount, 0);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(DiscoveryTest, OneUnregisteredLibraryIsRegisteredAndListedWithoutAMessage)
{
    folder.AddPlugin("TestA");
    EXPECT_FALSE(registry::KeyExists("TestA.Data"));
    LoadOptions();
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_EQ(PluginCount, 1);
    EXPECT_EQ(MasPlugin[0].PlName, QString("ТестА"));
    EXPECT_EQ(MasPlugin[0].PlTip, 1);
    EXPECT_EQ(registry::GetValue("CLSID\\" + *registry::GetValue("TestA.Data\\CLSID") + "\\InprocServer32"),
              folder.PluginPath("TestA.dll"));
    ExpectConsistentTable();
    EXPECT_EQ(OptFontSize, 12);  // the settings were read after it
}

TEST_F(DiscoveryTest, ThreeLibrariesAreListedInTheOrderFound)
{
    folder.AddPlugin("TestC");
    folder.AddPlugin("TestA");
    folder.AddPlugin("TestB");
    LoadOptions();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(PluginCount, 3);
    EXPECT_EQ(Names(), (QStringList{"ТестА", "ТестБ", "ТестВ"}));
    EXPECT_EQ(MasPlugin[1].PlTip, 0);
    ExpectConsistentTable();
}

TEST_F(DiscoveryTest, AFurtherLoadRebuildsTheTableAndKeepsTheObjects)
{
    folder.AddPlugin("TestA");
    folder.AddPlugin("TestB");
    LoadOptions();
    const std::vector<com::ObjectPtr> first = MasPluginObj;
    folder.AddPlugin("TestC");
    LoadOptions();
    EXPECT_EQ(PluginCount, 3);
    EXPECT_EQ(MasPluginObj[0], first[0]);
    EXPECT_EQ(MasPluginObj[1], first[1]);
    ExpectConsistentTable();
}

TEST_F(DiscoveryTest, ThePluginsSectionSwitchesAPluginOn)
{
    folder.AddPlugin("TestA");
    struct Row { QString value; vb::Integer vkl; };
    const Row rows[] = {{QString(), 0}, {"1", 1}, {"1.6", 2}, {"on", 0}, {"0", 0},
                        {"2.5", 2}, {"1,7", 1}, {" 1", 1}};
    for (const Row& r : rows) {
        WriteIni({{"Plugins", "ТестА", r.value}});
        LoadOptions();
        ASSERT_EQ(PluginCount, 1);
        EXPECT_EQ(MasPlugin[0].PlVkl, r.vkl) << r.value.toStdString();
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(DiscoveryTest, AFailingPluginShowsItsErrorAndEndsTheLoaderBeforeTheSettings)
{
    struct Row { QString library; QString message; };
    const Row rows[] = {
        {"TestLoadFails", "Нет данных плагина"},
        {"TestNoTip", vb::StandardDescription(438)},
        {"TestNoRegister", vb::StandardDescription(429)},  // still 429 after registering
        {"NoEntry", vb::StandardDescription(429)},
    };
    for (const Row& r : rows) {
        Reset();
        win::testing::Clear();
        ProgramFolderFixture own;
        own.AddPlugin("TestA");
        own.AddPlugin(r.library, "Z" + r.library + ".dll");  // found after TestA
        ASSERT_TRUE(own.WriteLines("main.ini", testsupport::MainIniLines(testsupport::CompleteMainIni())));
        LoadOptions();
        EXPECT_EQ(Messages(), QStringList{r.message}) << r.library.toStdString();
        // Only whole entries stay in the table.
        EXPECT_EQ(Names(), QStringList{"ТестА"});
        ExpectConsistentTable();
        EXPECT_EQ(OptSkinFile, QString());
        EXPECT_EQ(OptFontSize, 0);
    }
}

TEST_F(DiscoveryTest, AFileThatIsNoLibraryGivesTheCreationError)
{
    ASSERT_TRUE(folder.WriteLines("Plugins/Text.dll", {"not a library"}));
    LoadOptions();
    EXPECT_EQ(Messages(), QStringList{vb::StandardDescription(429)});
    EXPECT_EQ(PluginCount, 0);
}

TEST_F(DiscoveryTest, ARegistrationOutlastingTheWaitFailsTheCreationAndKeepsTheLibrary)
{
    OPTIONS::testing::SetRegistrationWait(100);
    const QString lib = folder.AddPlugin("TestSlowRegister");
    LoadOptions();
    EXPECT_EQ(Messages(), QStringList{vb::StandardDescription(429)});
    void* handle = dlopen(QFile::encodeName(lib).constData(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);  // its entry still runs
    reinterpret_cast<void (*)()>(dlsym(handle, "TestRelease"))();
    auto finished = reinterpret_cast<bool (*)()>(dlsym(handle, "TestFinished"));
    for (int i = 0; i < 200 && !finished(); ++i)
        QThread::msleep(10);
    ASSERT_TRUE(finished());
    dlclose(handle);

    win::testing::Clear();
    LoadOptions();  // registered by now: created directly
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(Names(), QStringList{"Медленный"});
}

namespace {

bool Loaded(const QString& path)
{
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

QString Registered(const QString& progId)
{
    const auto clsid = registry::GetValue(progId + "\\CLSID");
    return clsid ? registry::GetValue("CLSID\\" + *clsid + "\\InprocServer32").value_or(QString()) : QString();
}

}  // namespace

TEST_F(DiscoveryTest, TwoProgramFoldersWithOneStoreEachLoadTheirOwnLibrary)
{
    folder.AddPlugin("TestA");
    LoadOptions();
    ASSERT_EQ(Registered("TestA.Data"), folder.PluginPath("TestA.dll"));

    ProgramFolderFixture second;  // started later, from another folder
    const QString own = second.AddPlugin("TestA");
    ASSERT_TRUE(second.WriteLines("main.ini", testsupport::MainIniLines(testsupport::CompleteMainIni())));
    ASSERT_FALSE(Loaded(own));
    Reset();
    LoadOptions();
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_EQ(PluginCount, 1);
    EXPECT_EQ(Registered("TestA.Data"), own);
    EXPECT_TRUE(Loaded(own));
    ExpectConsistentTable();
}

TEST_F(DiscoveryTest, ALibraryThatTheStoreNamesOutsideThePluginsFolderIsNeverLoaded)
{
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("TestA.dll");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ATLAS_TEST_PLUGIN_DIR "/TestA.dll"), outside));
    ASSERT_TRUE(com::RunServerEntry(outside, true, 60000));
    ASSERT_EQ(Registered("TestA.Data"), outside);
    // Also a library of the program folder that lies outside its Plugins folder.
    const QString beside = folder.FilePath("TestB.dll");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ATLAS_TEST_PLUGIN_DIR "/TestB.dll"), beside));
    ASSERT_TRUE(com::RunServerEntry(beside, true, 60000));
    for (const char* progId : {"TestA.Data", "TestB.Data"}) {
        SCOPED_TRACE(progId);
        int error = 0;
        try {
            com::CreateObject(progId);
        } catch (const vb::Error& e) {
            error = e.Number();
        }
        EXPECT_EQ(error, 429);
    }
    EXPECT_FALSE(Loaded(outside));
    EXPECT_FALSE(Loaded(beside));

    // The folder's own copy is registered in its place at start-up.
    const QString own = folder.AddPlugin("TestA");
    LoadOptions();
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_EQ(PluginCount, 1);
    EXPECT_EQ(Registered("TestA.Data"), own);
    EXPECT_FALSE(Loaded(outside));
}

TEST_F(DiscoveryTest, AnUnreadableStoreIsSetAsideAndThePluginsAreRegisteredAgain)
{
    const QByteArray damaged[] = {"", "{\"HKEY_CLASSES_ROOT\": {\"TestA.Data\": {\"\": \"TestA", "\x01\x02 not a store"};
    folder.AddPlugin("TestA");
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.toStdString());
        QTemporaryDir config;
        const QString store = config.filePath("registry.json");
        registry::testing::SetStoreFile(store);
        {
            QFile f(store);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        Reset();
        win::testing::Clear();
        LoadOptions();
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_TRUE(Messages()[0].contains("registry.json.damaged")) << Messages()[0].toStdString();
        QFile kept(store + ".damaged");
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), bytes);
        ASSERT_EQ(PluginCount, 1);
        EXPECT_EQ(Registered("TestA.Data"), folder.PluginPath("TestA.dll"));
        EXPECT_EQ(OptFontSize, 12);  // the settings after the plug-ins are read again

        // The next start finds a sound store and says nothing.
        Reset();
        win::testing::Clear();
        LoadOptions();
        EXPECT_TRUE(Messages().isEmpty());
        registry::testing::SetStoreFile(QString());
    }
}
