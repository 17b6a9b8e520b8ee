#include "plugin_folder.h"

#include "platform/com/abi.h"
#include "platform/com/object.h"
#include "platform/com/plugin.h"
#include "platform/registry/store.h"
#include "platform/vb/error.h"

#include <QElapsedTimer>
#include <QThread>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

int errorOf(const std::function<void()>& code, QString* description = nullptr)
{
    try {
        code();
    } catch (const vb::Error& e) {
        if (description)
            *description = e.Description();
        return e.Number();
    }
    return 0;
}

bool stillLoaded(const QString& path)
{
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

class ComTest : public ::testing::Test {
protected:
    ProgramFolderFixture folder;
};

}  // namespace

TEST_F(ComTest, RegistrationNamesProgIdClassAndLibraryPath)
{
    const QString lib = folder.AddPlugin("TestA");
    EXPECT_EQ(errorOf([] { com::CreateObject("TestA.Data"); }), 429);
    ASSERT_TRUE(com::RunServerEntry(lib, true, 60000));
    const auto clsid = registry::GetValue("TestA.Data\\CLSID");
    ASSERT_TRUE(clsid.has_value());
    EXPECT_EQ(*clsid, com::server::ClassIdOf("TestA.Data"));
    EXPECT_EQ(registry::GetValue("CLSID\\" + *clsid + "\\InprocServer32"), lib);
    EXPECT_NE(com::CreateObject("testa.data"), nullptr);  // ProgIDs match without case

    ASSERT_TRUE(com::RunServerEntry(lib, false, 60000));
    EXPECT_FALSE(registry::KeyExists("TestA.Data"));
    EXPECT_FALSE(registry::KeyExists("CLSID\\" + *clsid));
    EXPECT_EQ(errorOf([] { com::CreateObject("TestA.Data"); }), 429);
}

TEST_F(ComTest, TheProgIdComesFromTheFileName)
{
    const QString lib = folder.AddPlugin("TestA", "Другой.dll");
    ASSERT_TRUE(com::RunServerEntry(lib, true, 60000));
    EXPECT_EQ(errorOf([] { com::CreateObject("TestA.Data"); }), 429);
    EXPECT_EQ(com::Call(com::CreateObject("Другой.Data"), "Load").toString(), QString("ТестА"));
}

TEST_F(ComTest, MembersAreCalledByNameWithoutCase)
{
    ASSERT_TRUE(com::RunServerEntry(folder.AddPlugin("TestA"), true, 60000));
    const com::ObjectPtr obj = com::CreateObject("TestA.Data");
    EXPECT_EQ(com::Call(obj, "LOAD").toString(), QString("ТестА"));
    EXPECT_EQ(com::CInt(com::Call(obj, "tippl")), 1);

    QVariantList args{42, QString("in")};
    EXPECT_EQ(obj->Invoke("Echo", args).toInt(), 42);
    EXPECT_EQ(args[1].toString(), QString("back"));  // by reference

    com::Call(obj, "FilSkk", {QString("skin.jss")});
    EXPECT_EQ(com::Call(obj, "filskk").toString(), QString("skin.jss"));
}

TEST_F(ComTest, ErrorsOfACallComeBackAsRunTimeErrors)
{
    ASSERT_TRUE(com::RunServerEntry(folder.AddPlugin("TestA"), true, 60000));
    ASSERT_TRUE(com::RunServerEntry(folder.AddPlugin("TestLoadFails"), true, 60000));
    const com::ObjectPtr a = com::CreateObject("TestA.Data");
    const com::ObjectPtr failing = com::CreateObject("TestLoadFails.Data");
    struct Row { std::function<void()> call; int number; QString description; };
    const Row rows[] = {
        {[&] { com::Call(a, "Options"); }, 438, vb::StandardDescription(438)},
        {[&] { com::Call(a, "Load", {1}); }, 450, vb::StandardDescription(450)},
        {[&] { com::Call(a, "Echo", {1}); }, 450, vb::StandardDescription(450)},
        {[&] { com::Call(a, "Size", {40000.0f}); }, 6, vb::StandardDescription(6)},
        {[&] { com::Call(a, "Size", {QString("x")}); }, 13, vb::StandardDescription(13)},
        {[&] { com::Call(a, "Broken"); }, 440, "broken"},
        {[&] { com::Call(failing, "Load"); }, 1001, "Нет данных плагина"},
        {[&] { com::Call(nullptr, "Load"); }, 91, vb::StandardDescription(91)},
    };
    for (const Row& r : rows) {
        QString description;
        EXPECT_EQ(errorOf(r.call, &description), r.number);
        EXPECT_EQ(description, r.description);
    }
    EXPECT_EQ(com::CInt(com::Call(a, "Size", {2.5f})), 2);  // to the even one
}

TEST_F(ComTest, CreationFailsWith429WhenTheLibraryCannotGiveTheObject)
{
    const QString lib = folder.AddPlugin("TestA");
    ASSERT_TRUE(com::RunServerEntry(lib, true, 60000));
    const QString clsid = *registry::GetValue("TestA.Data\\CLSID");
    const QString server = "CLSID\\" + clsid + "\\InprocServer32";

    registry::SetValue(server, "", folder.PluginPath("missing.dll"));
    EXPECT_EQ(errorOf([] { com::CreateObject("TestA.Data"); }), 429);
    registry::SetValue(server, "", QStringLiteral(ATLAS_TEST_PLUGIN_DIR "/NoEntry.dll"));
    EXPECT_EQ(errorOf([] { com::CreateObject("TestA.Data"); }), 429);
    registry::SetValue(server, "", folder.AddPlugin("TestB"));  // gives another class id
    EXPECT_EQ(errorOf([] { com::CreateObject("TestA.Data"); }), 429);
    EXPECT_EQ(errorOf([] { com::CreateObject(""); }), 429);
}

TEST_F(ComTest, TheLibraryCountsItsLiveObjects)
{
    const QString lib = folder.AddPlugin("TestA");
    ASSERT_TRUE(com::RunServerEntry(lib, true, 60000));
    com::ObjectPtr obj = com::CreateObject("TestA.Data");
    void* handle = dlopen(QFile::encodeName(lib).constData(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    auto canUnload = reinterpret_cast<com::abi::CanUnloadNowFn>(dlsym(handle, "DllCanUnloadNow"));
    ASSERT_NE(canUnload, nullptr);
    EXPECT_EQ(canUnload(), com::S_FALSE);
    obj.reset();
    EXPECT_EQ(canUnload(), com::S_OK);
    dlclose(handle);
}

TEST_F(ComTest, AnEntryThatCannotRunStartsNoThread)
{
    ASSERT_TRUE(folder.WriteLines("Plugins/Text.dll", {"not a library"}));
    EXPECT_FALSE(com::RunServerEntry(folder.PluginPath("Text.dll"), true, 60000));
    EXPECT_FALSE(com::RunServerEntry(folder.PluginPath("absent.dll"), true, 60000));
    EXPECT_FALSE(com::RunServerEntry(folder.AddPlugin("NoEntry"), true, 60000));
}

TEST_F(ComTest, AnEntryStillRunningAfterTheWaitKeepsItsLibrary)
{
    const QString lib = folder.AddPlugin("TestSlowRegister");
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(com::RunServerEntry(lib, true, 100));
    EXPECT_GE(clock.elapsed(), 90);
    EXPECT_TRUE(stillLoaded(lib));
    EXPECT_EQ(errorOf([] { com::CreateObject("TestSlowRegister.Data"); }), 429);

    void* handle = dlopen(QFile::encodeName(lib).constData(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    auto release = reinterpret_cast<void (*)()>(dlsym(handle, "TestRelease"));
    auto finished = reinterpret_cast<bool (*)()>(dlsym(handle, "TestFinished"));
    release();
    for (int i = 0; i < 200 && !finished(); ++i)
        QThread::msleep(10);
    ASSERT_TRUE(finished());
    EXPECT_EQ(com::Call(com::CreateObject("TestSlowRegister.Data"), "Load").toString(), QString("Медленный"));
    dlclose(handle);
}
