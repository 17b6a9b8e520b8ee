// File-type registration into the registry store and the launchers in the user's folders, both
// kept inside the test's own folders.
#include "platform/registry/store.h"
#include "platform/shell/folders.h"
#include "platform/shell/shortcut.h"
#include "platform/win/msgbox.h"
#include "settings/filetypes.h"
#include "settings/shortcuts.h"
#include "tests/support/delivered.h"
#include "tests/support/program_folder.h"
#include "tests/support/qtprint.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString ReadUtf8(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("<none>");
}

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(FileTypes, RegistrationWritesTheTenValuesAndTwiceTheSame)
{
    testsupport::TempProgramFolder folder;
    const QString root = folder.Path();
    filetypes::RegisterFileTypes();
    const struct {
        QString key, value;
    } expected[] = {
        {".velm", "Velmira V3.0"},
        {"Velmira V3.0", "Карта для Велмира V3.0"},
        {"Velmira V3.0\\shell\\open\\command", "\"" + root + "/atlasdesk\" %f"},
        {"Velmira V3.0\\DefaultIcon", root + "/Icons/standart0.png"},
        {".vtem", "Velmira Temperatura"},
        {"Velmira Temperatura", "База Погоды для Велмира V3.0"},
        {"Velmira Temperatura\\DefaultIcon", root + "/Icons/standart2.png"},
        {".vscr", "Velmira Skript"},
        {"Velmira Skript", "Скрп. Бегущ. Строки для Велмира V3.0"},
        {"Velmira Skript\\DefaultIcon", root + "/Icons/standart1.png"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(registry::GetValue(e.key), e.value) << e.key.toStdString();
    EXPECT_FALSE(registry::KeyExists("Velmira Temperatura\\shell"));
    const QByteArray once = ReadBytes(registry::StoreFile());
    filetypes::RegisterFileTypes();
    EXPECT_EQ(ReadBytes(registry::StoreFile()), once);
}

TEST(FileTypes, TheNamedIconsAreDelivered)
{
    for (const QString& file : {filetypes::IconFile(0), filetypes::IconFile(1), filetypes::IconFile(2),
                                filetypes::ProgramIconFile()}) {
        const QString relative = QDir(vb::ProgramFolder()).relativeFilePath(file);
        EXPECT_FALSE(QImage(testsupport::DeliveredPath(relative)).isNull()) << relative.toStdString();
    }
}

class Launchers : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::testing::SetFolderRoot(root.path());
        win::testing::SetTestMode(true);
        win::testing::Clear();
    }
    void TearDown() override
    {
        shell::testing::SetFolderRoot(QString());
        shell::testing::SetNoDesktop(false);
        win::testing::Clear();
    }
    QString Expected() const
    {
        const QString p = folder.Path();
        return "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Велмира\nComment=Велмира V3.0\n"
               "Exec=\"" + p + "/atlasdesk\"\nPath=" + p + "\nIcon=" + p + "/Icons/atlasdesk.png\nTerminal=false\n";
    }
    QTemporaryDir root;
    testsupport::TempProgramFolder folder;
};

TEST_F(Launchers, EachPlaceGetsItsLauncher)
{
    const struct {
        shortcuts::Place place;
        QString file;
    } cases[] = {
        {shortcuts::Place::Desktop, "Desktop/Велмира.desktop"},
        {shortcuts::Place::StartMenu, "applications/Велмира/Велмира.desktop"},
        {shortcuts::Place::QuickLaunch, "applications/Велмира.desktop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        shortcuts::MakeShortcut(c.place);
        const QString path = root.filePath(c.file);
        EXPECT_EQ(ReadUtf8(path), Expected());
        EXPECT_TRUE(QFileInfo(path).isExecutable());
    }
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
}

TEST_F(Launchers, AnExistingStartMenuFolderAndLauncherAreNoError)
{
    ASSERT_TRUE(QDir().mkpath(root.filePath("applications/Велмира")));
    QFile old(root.filePath("applications/Велмира/Велмира.desktop"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old launcher with a longer text than the new one will have, by far, to see it replaced whole........"
              "......................................................................................................"
              "......................................................................................................");
    old.close();
    shortcuts::MakeShortcut(shortcuts::Place::StartMenu);
    EXPECT_EQ(ReadUtf8(old.fileName()), Expected());
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
}

TEST_F(Launchers, NoFolderOrNoWriteShowsOneMessage)
{
    shell::testing::SetNoDesktop(true);
    shortcuts::MakeShortcut(shortcuts::Place::Desktop);
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_EQ(win::testing::MessageLog()[0].prompt, "Папка для ярлыка не найдена!");
    EXPECT_FALSE(QFile::exists(root.filePath("Desktop/Велмира.desktop")));

    // A folder where the launcher should be.
    win::testing::Clear();
    ASSERT_TRUE(QDir().mkpath(root.filePath("applications/Велмира.desktop")));
    shortcuts::MakeShortcut(shortcuts::Place::QuickLaunch);
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_TRUE(win::testing::MessageLog()[0].prompt.startsWith("Не удалось записать ярлык:"));
}

TEST(ShortcutFile, ExecArgumentsStayOneArgument)
{
    const struct {
        QString in, out;
    } cases[] = {
        {"/opt/atlas desk/atlasdesk", "\"/opt/atlas desk/atlasdesk\""},
        {"/a\"b/$HOME/`x`/c\\d", "\"/a\\\"b/\\$HOME/\\`x\\`/c\\\\d\""},
        {"/100%/x", "\"/100%%/x\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::ExecArgument(c.in), c.out);
    // The entry's own escape doubles the backslashes once more.
    shell::Shortcut link("/tmp/x/Велмира.desktop");
    link.TargetPath = "/a$b";
    EXPECT_TRUE(link.Text().contains("Exec=\"/a\\\\$b\"\n")) << link.Text().toStdString();
}

}  // namespace
