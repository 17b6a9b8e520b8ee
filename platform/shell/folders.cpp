#include "platform/shell/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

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

QString testRoot()
{
    if (!rootForTests().isEmpty())
        return rootForTests();
    if (qEnvironmentVariable("ATLAS_TEST") == QLatin1String("1"))
        return QDir::temp().filePath(
            QStringLiteral("atlasdesk-test-folders-%1").arg(QCoreApplication::applicationPid()));
    return QString();
}

QString made(const QString& folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    return QDir::cleanPath(folder);
}

}  // namespace

QString GetSpecFolder(int csidl)
{
    const QString root = testRoot();
    switch (csidl) {
    case CSIDL_DESKTOP: {
        if (noDesktop())
            return QString();
        const QString desktop = root.isEmpty()
                                    ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                                    : root + QStringLiteral("/Desktop");
        if (!root.isEmpty())
            QDir().mkpath(desktop);
        // The home folder stands in for a missing desktop in Qt's answer: that is no desktop.
        if (desktop.isEmpty() || !QDir(desktop).exists() || QDir(desktop) == QDir::home())
            return QString();
        return QDir::cleanPath(desktop);
    }
    case CSIDL_PROGRAMS:
        return made(root.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)
                                   : root + QStringLiteral("/applications"));
    case CSIDL_APPDATA:
        return made(root.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                   : root + QStringLiteral("/data"));
    default:
        return QString();
    }
}

namespace testing {
void SetFolderRoot(const QString& root) { rootForTests() = root; }
void SetNoDesktop(bool none) { noDesktop() = none; }
}  // namespace testing

}  // namespace shell
