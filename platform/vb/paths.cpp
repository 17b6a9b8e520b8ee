#include "platform/vb/paths.h"

#include "platform/vb/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vb {

namespace {
QString& Override()
{
    static QString folder;
    return folder;
}

QStringList Listing(const QString& folder, const QStringList& filters, QDir::Filters kind)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    return dir.entryList(filters, kind | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDir::Name | QDir::IgnoreCase);
}
}  // namespace

QString ProgramFolder()
{
    if (!Override().isEmpty())
        return Override();
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder)
{
    QString f = MapPath(folder);
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    Override() = f;
}

QString MapPath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString CurDir() { return QDir::currentPath(); }

void ChDir(const QString& path)
{
    if (path.isEmpty())
        Raise(76);
    if (!QDir::setCurrent(MapPath(path)))
        RaiseForPath(76, path);
}

bool FileExists(const QString& path)
{
    const QFileInfo fi(MapPath(path));
    return !path.isEmpty() && fi.exists() && !fi.isDir();
}

bool FolderExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(MapPath(path)).isDir();
}

Long FileLen(const QString& path)
{
    if (!FileExists(path))
        RaiseForPath(53, path);
    return static_cast<Long>(QFileInfo(MapPath(path)).size());
}

QStringList Dir(const QString& pattern)
{
    const QString p = MapPath(pattern);
    const int slash = p.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : p.left(slash);
    const QString name = p.mid(slash + 1);
    return Listing(folder, name.isEmpty() ? QStringList() : QStringList{name}, QDir::Files);
}

QStringList DirFolders(const QString& folder)
{
    return Listing(MapPath(folder), {}, QDir::Dirs);
}

QStringList DirEntries(const QString& folder)
{
    return Listing(MapPath(folder), {}, QDir::Files | QDir::Dirs);
}

}  // namespace vb
