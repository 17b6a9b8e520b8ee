// The settings window's pages that reach outside the program, driven through their buttons: the
// registration, the three launchers, the update check and download against 127.0.0.1, the map
// icon slider and the computer's zone.
#include "core/options.h"
#include "platform/net/hosts.h"
#include "platform/net/http.h"
#include "platform/registry/store.h"
#include "platform/shell/folders.h"
#include "platform/vb/cp1251.h"
#include "platform/win/msgbox.h"
#include "settings/form8.h"
#include "settings/shortcuts.h"
#include "shell/form12.h"
#include "tests/support/current_dir.h"
#include "tests/support/delivered.h"
#include "tests/support/http_server.h"
#include "tests/support/program_folder.h"
#include "tests/support/qtprint.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class OutsidePages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.IsListening());
        ASSERT_TRUE(testsupport::CopyDeliveredTree(folder.Path(), "Icons").isEmpty());
        shell::testing::SetFolderRoot(launchers.path());
        net::SetUpdateHost(server.Host());
        net::SetTimeouts({2000, 1000});
        win::testing::SetTestMode(true);
        win::testing::Clear();
    }
    void TearDown() override
    {
        win::Unload<Form8>();
        win::Unload<Form12>();
        win::testing::FlushUnloaded();
        shell::testing::SetFolderRoot(QString());
        net::SetUpdateHost(QString());
        net::ResetTimeouts();
        win::testing::Clear();
    }
    Form8& Window() { return win::DefaultInstance<Form8>(); }

    testsupport::TempProgramFolder folder;
    testsupport::CurrentDirectory inFolder{folder.Path()};
    QTemporaryDir launchers;
    testsupport::LocalHttpServer server;
};

TEST_F(OutsidePages, RegisterAndLaunchers)
{
    Form8& w = Window();
    w.Command10.click();
    EXPECT_EQ(registry::GetValue(".vscr"), QString("Velmira Skript"));
    EXPECT_EQ(registry::GetValue("Velmira V3.0\\DefaultIcon"), folder.Path() + "/Icons/standart0.png");

    w.Command5.click();
    w.Command4.click();
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
    for (const char* file : {"Desktop/Велмира.desktop", "applications/Велмира/Велмира.desktop"})
        EXPECT_TRUE(QFile::exists(launchers.filePath(QString::fromUtf8(file)))) << file;
    // There is no Quick Launch here: the button says so and writes nothing.
    w.Command6.click();
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_EQ(win::testing::MessageLog()[0].prompt, QStringLiteral("Папка для ярлыка не найдена!"));
}

TEST_F(OutsidePages, CheckAndDownloadThroughTheButtons)
{
    server.Serve("/tvr/uplist.php",
                 vb::EncodeCp1251("Луна|Plugins\\Moon.dll|4|" + server.Url("/moon") + "|Чужое|..\\x.dll|1|"
                                  + server.Url("/x")));
    server.Serve("/moon", "MOON");
    ASSERT_TRUE(folder.WriteBytes("Plugins/.keep", ""));
    Form8& w = Window();
    w.Command15.click();
    ASSERT_EQ(w.List5.ListCount(), 2);
    EXPECT_EQ(w.List5.List(0), "Луна");

    w.List5.SetListIndex(0);
    w.Command16.click();
    EXPECT_EQ(folder.ReadText("Plugins/Moon.dll"), "MOON");
    EXPECT_EQ(w.List5.List(0), "Луна  - Установлен");
    // The transfer control's window was loaded for it, and stays hidden.
    ASSERT_TRUE(win::IsLoaded<Form12>());
    EXPECT_FALSE(win::DefaultInstance<Form12>().Visible());

    win::testing::Clear();
    w.List5.SetListIndex(1);
    w.Command16.click();
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_TRUE(win::testing::MessageLog()[0].prompt.contains("вне папки программы"));
    EXPECT_EQ(server.Requests("/x"), 0);
}

TEST_F(OutsidePages, TheIconSliderAndTheComputersZone)
{
    Form8& w = Window();
    w.Slider1.SetValue(2);
    w.Slider1_Scroll();
    EXPECT_FALSE(w.Picture1.Picture().IsEmpty());
    EXPECT_LE(w.Picture1.Picture().Width(), 32);
    w.Slider1.SetValue(1);
    w.Slider1_Scroll();
    EXPECT_FALSE(w.Picture1.Picture().IsEmpty());

    w.Check3.click();
    w.Check3.click();
    ASSERT_EQ(win::testing::MessageLog().size(), 2);
    EXPECT_EQ(win::testing::MessageLog()[0].prompt, OPTIONS::LocalPoyas());
}

}  // namespace
