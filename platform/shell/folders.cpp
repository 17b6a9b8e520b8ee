#include "platform/shell/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace shell {

namespace {

QString& rootForTests()
{
    static QString root;
    return root;
}

bool& noDesktop()
{
    static bool none = false;
    return none;
}

bool& environmentFolders()
{
    static bool on = false;
    return on;
}

QString testRoot()
{
    if (!rootForTests().isEmpty())
        return rootForTests();
    if (environmentFolders())
        return QString();
    if (qEnvironmentVariable("ATLAS_TEST") == QLatin1String("1"))
        return QDir::temp().filePath(
            QStringLiteral("atlasdesk-test-folders-%1").arg(QCoreApplication::applicationPid()));
    return QString();
}

// user-dirs.dirs is a few lines; a larger file is not one.
constexpr qint64 kLargestUserDirs = 64 * 1024;

QString home() { return QDir::homePath(); }

QString baseFolder(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : home() + fallback;
}

// A value of user-dirs.dirs: "$HOME/..." or an absolute path, in double quotes, with "\" escapes.
QString userDirValue(const QString& quoted)
{
    QString value;
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        if (quoted[i] == QLatin1Char('\\') && i + 1 < quoted.size())
            ++i;
        value += quoted[i];
    }
    if (value == QLatin1String("$HOME") || value.startsWith(QLatin1String("$HOME/")))
        return QDir::cleanPath(home() + value.mid(5));
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

QString made(const QString& folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    return QDir::cleanPath(folder);
}

}  // namespace

QString XdgDataHome() { return baseFolder("XDG_DATA_HOME", QStringLiteral("/.local/share")); }

QString XdgConfigHome() { return baseFolder("XDG_CONFIG_HOME", QStringLiteral("/.config")); }

QString XdgUserDir(const QString& name)
{
    QString found;
    QFile file(XdgConfigHome() + QStringLiteral("/user-dirs.dirs"));
    if (file.size() <= kLargestUserDirs && file.open(QIODevice::ReadOnly)) {
        static const QRegularExpression line(QStringLiteral("^\\s*XDG_(\\w+)_DIR\\s*=\\s*\"(.*)\"\\s*$"));
        for (const QString& text : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = line.match(text);
            if (m.hasMatch() && m.captured(1) == name)
                found = userDirValue(m.captured(2));  // the last line of a name counts, as in the shell
        }
    }
    if (!found.isEmpty())
        return found;
    return name == QLatin1String("DESKTOP") ? home() + QStringLiteral("/Desktop") : home();
}

QString DesktopFolder()
{
    const QString root = testRoot();
    return root.isEmpty() ? XdgUserDir(QStringLiteral("DESKTOP")) : root + QStringLiteral("/Desktop");
}

QString ConfigFolder()
{
    const QString root = testRoot();
    return root.isEmpty() ? XdgConfigHome() : root + QStringLiteral("/config");
}

QString GetSpecFolder(int csidl)
{
    const QString root = testRoot();
    switch (csidl) {
    case CSIDL_DESKTOP: {
        if (noDesktop())
            return QString();
        const QString desktop = DesktopFolder();
        if (!root.isEmpty())
            QDir().mkpath(desktop);
        // A desktop the user folders set to the home folder is switched off: there is none.
        if (desktop.isEmpty() || !QDir(desktop).exists() || QDir(desktop) == QDir::home())
            return QString();
        return QDir::cleanPath(desktop);
    }
    case CSIDL_PROGRAMS:
        return made(root.isEmpty() ? XdgDataHome() + QStringLiteral("/applications") : root + QStringLiteral("/applications"));
    case CSIDL_APPDATA:
        return made(root.isEmpty() ? XdgDataHome() : root + QStringLiteral("/data"));
    default:
        return QString();
    }
}

namespace testing {
void SetFolderRoot(const QString& root) { rootForTests() = root; }
void SetNoDesktop(bool none) { noDesktop() = none; }
void UseEnvironmentFolders(bool on) { environmentFolders() = on; }
}  // namespace testing

}  // namespace shell
