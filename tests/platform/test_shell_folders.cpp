// The desktop folder as the XDG user folders name it, in a home of the test's own.
#include "platform/shell/folders.h"
#include "tests/support/user_folders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Returns void because ASSERT_TRUE needs that; a failure there ends this helper, not the calling
// test.
void WriteUserDirs(const testsupport::TempUserFolders& home, const QByteArray& text)
{
    // The configuration folder may not exist yet in a new home.
    QDir().mkpath(home.Config());
    QFile f(home.Config() + "/user-dirs.dirs");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

TEST(UserFolders, TheDesktopIsTheOneUserDirsNamesAsXdgUserDirGivesIt)
{
    testsupport::TempUserFolders home;
    const QString h = home.Home();
    const struct {
        const char* name;
        QByteArray file;  // empty: no user-dirs.dirs
        QString desktop;
    } rows[] = {
        {"no file", {}, h + "/Desktop"},
        {"a Russian desktop", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\n",
         h + "/Рабочий стол"},
        {"an absolute path", "XDG_DOWNLOAD_DIR=\"$HOME/x\"\nXDG_DESKTOP_DIR=\"/srv/стол\"\n", "/srv/стол"},
        {"the last line wins", "XDG_DESKTOP_DIR=\"$HOME/a\"\nXDG_DESKTOP_DIR=\"$HOME/b\"\n", h + "/b"},
        {"switched off", "XDG_DESKTOP_DIR=\"$HOME/\"\n", h},
        {"only other folders", "XDG_MUSIC_DIR=\"$HOME/Музыка\"\n", h + "/Desktop"},
    };
    // Empty when the tool is not installed; the comparison with it is then left out and only the
    // expected paths are checked.
    const QString tool = QStandardPaths::findExecutable("xdg-user-dir");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Removes the previous row's file, so that a row without one really meets the default.
        QFile::remove(home.Config() + "/user-dirs.dirs");
        if (!r.file.isEmpty())
            WriteUserDirs(home, r.file);
        EXPECT_EQ(shell::XdgUserDir("DESKTOP"), r.desktop);
        // The desktop's own tool reads the file the same way.
        if (!tool.isEmpty()) {
            // The child process inherits this process's environment, and with it the home to look
            // in.
            QProcess p;
            p.start(tool, {"DESKTOP"});
            ASSERT_TRUE(p.waitForFinished(10000));
            // trimmed() drops the line end and cleanPath() a closing slash, so "$HOME/" compares
            // equal to the home without one.
            EXPECT_EQ(QDir::cleanPath(QString::fromUtf8(p.readAllStandardOutput()).trimmed()), r.desktop);
        }
    }
}

TEST(UserFolders, TheSpecialDesktopFolderExistsOrIsNone)
{
    testsupport::TempUserFolders home;
    WriteUserDirs(home, "XDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\n");
    // DesktopFolder gives the configured path whether or not the folder exists; GetSpecFolder
    // gives it only once it does.
    EXPECT_EQ(shell::DesktopFolder(), home.Home() + "/Рабочий стол");
    EXPECT_EQ(shell::GetSpecFolder(shell::CSIDL_DESKTOP), QString());  // not there
    ASSERT_TRUE(QDir().mkpath(home.Home() + "/Рабочий стол"));
    EXPECT_EQ(shell::GetSpecFolder(shell::CSIDL_DESKTOP), home.Home() + "/Рабочий стол");
    WriteUserDirs(home, "XDG_DESKTOP_DIR=\"$HOME\"\n");
    // The home folder exists, yet a desktop set to the home itself counts as none here, while
    // XdgUserDir returns the home for it.
    EXPECT_EQ(shell::GetSpecFolder(shell::CSIDL_DESKTOP), QString());
    // The data and applications folders follow XDG_DATA_HOME, made when missing.
    EXPECT_EQ(shell::GetSpecFolder(shell::CSIDL_APPDATA), home.Data());
    EXPECT_EQ(shell::GetSpecFolder(shell::CSIDL_PROGRAMS), home.Data() + "/applications");
    // Nothing in the test made this folder, so the GetSpecFolder call did.
    EXPECT_TRUE(QDir(home.Data() + "/applications").exists());
    // A relative XDG_CONFIG_HOME is no such folder.
    qputenv("XDG_CONFIG_HOME", "relative");
    // The relative value is passed over in favour of .config under the home.
    EXPECT_EQ(shell::XdgConfigHome(), home.Home() + "/.config");
}

}  // namespace
