// File-type registration into the registry store and the desktop's MIME database, and the
// launchers in the user's folders, all kept inside the test's own folders.
#include "platform/registry/store.h"
#include "platform/shell/folders.h"
#include "platform/shell/shortcut.h"
#include "platform/win/msgbox.h"
#include "settings/filetypes.h"
#include "settings/shortcuts.h"
#include "tests/support/delivered.h"
#include "tests/support/program_folder.h"
#include "tests/support/qtprint.h"
#include "tests/support/user_folders.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        shortcuts::MakeShortcut(c.place);
        const QString path = root.filePath(c.file);
        EXPECT_EQ(ReadUtf8(path), Expected());
        EXPECT_TRUE(QFileInfo(path).isExecutable());
    }
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
    // This desktop has no Quick Launch: a second launcher would list the program twice.
    const QStringList before = QDir(root.filePath("applications")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    shortcuts::MakeShortcut(shortcuts::Place::QuickLaunch);
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_EQ(win::testing::MessageLog()[0].prompt, "Папка для ярлыка не найдена!");
    EXPECT_EQ(QDir(root.filePath("applications")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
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
    EXPECT_EQ(win::testing::MessageLog()[0].prompt, "Папка для ярлыка не найдена!\r\n" + root.filePath("Desktop"));
    EXPECT_FALSE(QFile::exists(root.filePath("Desktop/Велмира.desktop")));

    // A folder where the launcher should be.
    win::testing::Clear();
    ASSERT_TRUE(QDir().mkpath(root.filePath("applications/Велмира/Велмира.desktop")));
    shortcuts::MakeShortcut(shortcuts::Place::StartMenu);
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

namespace {

// The freedesktop side of the registration, in a home of the test's own.
class DesktopTypes : public ::testing::Test {
protected:
    void SetUp() override
    {
        win::testing::SetTestMode(true);
        win::testing::Clear();
        for (const char* icon : {"Icons/standart0.png", "Icons/standart1.png", "Icons/standart2.png", "Icons/atlasdesk.png"})
            testsupport::CopyDelivered(QString::fromUtf8(icon), folder.Path());
    }
    void TearDown() override { win::testing::Clear(); }

    testsupport::TempProgramFolder folder;
    testsupport::TempUserFolders home;
};

TEST_F(DesktopTypes, RegistrationWritesThePackageTheIconsAndTheLauncherThatOpensMaps)
{
    filetypes::RegisterFileTypes();
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
    const QString data = home.Data();
    EXPECT_EQ(filetypes::MimePackageFile(), data + "/mime/packages/atlasdesk.xml");
    const QString package = ReadUtf8(filetypes::MimePackageFile());
    const struct {
        const char* type;
        const char* glob;
        const char* comment;
        const char* icon;
    } types[] = {
        {"application/x-velmira-map", "*.velm", "Карта для Велмира V3.0", "standart0.png"},
        {"application/x-velmira-weather", "*.vtem", "База Погоды для Велмира V3.0", "standart2.png"},
        {"application/x-velmira-script", "*.vscr", "Скрп. Бегущ. Строки для Велмира V3.0", "standart1.png"},
    };
    for (const auto& t : types) {
        SCOPED_TRACE(t.type);
        const QString type = QString::fromUtf8(t.type);
        EXPECT_TRUE(package.contains("<mime-type type=\"" + type + "\">\n    <comment>" + QString::fromUtf8(t.comment)
                                     + "</comment>\n    <icon name=\"" + QString(type).replace('/', '-')
                                     + "\"/>\n    <glob pattern=\"" + QString::fromUtf8(t.glob) + "\"/>"))
            << package.toStdString();
        const QString icon = data + "/icons/hicolor/48x48/mimetypes/" + QString(type).replace('/', '-') + ".png";
        EXPECT_EQ(ReadBytes(icon), ReadBytes(folder.FilePath("Icons/" + QString::fromUtf8(t.icon))));
    }
    const QString p = folder.Path();
    EXPECT_EQ(filetypes::OpenWithLauncherFile(), data + "/applications/Велмира.desktop");
    EXPECT_EQ(ReadUtf8(filetypes::OpenWithLauncherFile()),
              "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Велмира\nComment=Велмира V3.0\n"
              "Exec=\"" + p + "/atlasdesk\" %f\nPath=" + p + "\nIcon=" + p
                  + "/Icons/atlasdesk.png\nMimeType=application/x-velmira-map;\nNoDisplay=true\nTerminal=false\n");
    EXPECT_EQ(filetypes::MimeAppsFile(), home.Config() + "/mimeapps.list");
    EXPECT_EQ(ReadUtf8(filetypes::MimeAppsFile()), "[Added Associations]\napplication/x-velmira-map=Велмира.desktop;\n");
    // Written twice, the same files.
    const QByteArray once = ReadBytes(filetypes::MimePackageFile());
    const QByteArray list = ReadBytes(filetypes::MimeAppsFile());
    filetypes::RegisterFileTypes();
    EXPECT_EQ(ReadBytes(filetypes::MimePackageFile()), once);
    EXPECT_EQ(ReadBytes(filetypes::MimeAppsFile()), list);
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
}

TEST_F(DesktopTypes, TheUsersListOfApplicationsGainsTheLauncherAndKeepsEverythingElse)
{
    const struct {
        const char* name;
        const char* before;
        const char* after;
    } rows[] = {
        {"other sections only", "[Default Applications]\ntext/plain=vim.desktop;\n",
         "[Default Applications]\ntext/plain=vim.desktop;\n\n[Added Associations]\n"
         "application/x-velmira-map=Велмира.desktop;\n"},
        {"another type added", "[Added Associations]\ntext/plain=vim.desktop;\n\n[Removed Associations]\nx/y=z.desktop;\n",
         "[Added Associations]\ntext/plain=vim.desktop;\napplication/x-velmira-map=Велмира.desktop;\n\n"
         "[Removed Associations]\nx/y=z.desktop;\n"},
        {"another application for maps", "[Added Associations]\napplication/x-velmira-map=other.desktop\n",
         "[Added Associations]\napplication/x-velmira-map=other.desktop;Велмира.desktop;\n"},
        {"already there", "# mine\n[Added Associations]\napplication/x-velmira-map=Велмира.desktop;other.desktop;\n",
         "# mine\n[Added Associations]\napplication/x-velmira-map=Велмира.desktop;other.desktop;\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        QDir().mkpath(home.Config());
        QFile list(filetypes::MimeAppsFile());
        ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write(r.before);
        list.close();
        filetypes::RegisterFileTypes();
        EXPECT_EQ(ReadUtf8(filetypes::MimeAppsFile()), QString::fromUtf8(r.after));
    }
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
}

TEST_F(DesktopTypes, TheMimeDatabaseKnowsTheTypesWhenItsToolIsInstalled)
{
    if (QStandardPaths::findExecutable("update-mime-database").isEmpty())
        GTEST_SKIP() << "update-mime-database is not installed";
    filetypes::RegisterFileTypes();
    const QString globs = ReadUtf8(home.Data() + "/mime/globs2");
    for (const char* line : {"application/x-velmira-map:*.velm", "application/x-velmira-weather:*.vtem",
                             "application/x-velmira-script:*.vscr"})
        EXPECT_TRUE(globs.contains(QString::fromUtf8(line))) << line << " in " << globs.toStdString();
    EXPECT_TRUE(ReadUtf8(home.Data() + "/mime/generic-icons").contains("application/x-velmira-map:")
                || ReadUtf8(home.Data() + "/mime/icons").contains("application/x-velmira-map:application-x-velmira-map"));
}

TEST_F(DesktopTypes, AFileThatCannotBeWrittenIsNamedOnceAndTheOthersAreWritten)
{
    // A folder where the package should be.
    ASSERT_TRUE(QDir().mkpath(home.Data() + "/mime/packages/atlasdesk.xml"));
    filetypes::RegisterFileTypes();
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_EQ(win::testing::MessageLog()[0].prompt,
              "Не удалось записать файл:\r\n" + home.Data() + "/mime/packages/atlasdesk.xml");
    EXPECT_TRUE(QFile::exists(home.Data() + "/icons/hicolor/48x48/mimetypes/application-x-velmira-map.png"));
    EXPECT_TRUE(QFile::exists(filetypes::OpenWithLauncherFile()));
    // The program's own store has its ten values all the same.
    EXPECT_EQ(registry::GetValue(".velm"), "Velmira V3.0");
}

TEST_F(DesktopTypes, TheDesktopLauncherGoesWhereTheUserFoldersSayAndAMissingOneIsNamed)
{
    QDir().mkpath(home.Config());
    QFile dirs(home.Config() + "/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\n");
    dirs.close();
    shortcuts::MakeShortcut(shortcuts::Place::Desktop);
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_EQ(win::testing::MessageLog()[0].prompt, "Папка для ярлыка не найдена!\r\n" + home.Home() + "/Рабочий стол");
    win::testing::Clear();
    ASSERT_TRUE(QDir().mkpath(home.Home() + "/Рабочий стол"));
    shortcuts::MakeShortcut(shortcuts::Place::Desktop);
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
    EXPECT_TRUE(QFileInfo(home.Home() + "/Рабочий стол/Велмира.desktop").isExecutable());
}

}  // namespace
