#pragma once
// The program folder as delivered in the source tree, and copies of its files into a test's own
// folder, so that a test may write next to them without touching the delivered ones.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

inline QString DeliveredPath(const QString& relative = QString())
{
    const QString root = QStringLiteral(ATLAS_SOURCE_DIR "/data");
    return relative.isEmpty() ? root : root + "/" + relative;
}

// Copies one delivered file to the same relative path under root, making its folders.
inline bool CopyDelivered(const QString& relative, const QString& root)
{
    const QString target = root + "/" + relative;
    QDir().mkpath(QFileInfo(target).absolutePath());
    return QFile::copy(DeliveredPath(relative), target);
}

// Copies every delivered file under the relative folder (all of them for an empty one) that
// matches the name filters, keeping the tree. Gives the files that could not be copied.
inline QStringList CopyDeliveredTree(const QString& root, const QString& folder = QString(),
                                     const QStringList& filters = {})
{
    const QString data = DeliveredPath();
    QStringList failed;
    for (QDirIterator it(DeliveredPath(folder), filters, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString relative = QDir(data).relativeFilePath(it.next());
        if (!CopyDelivered(relative, root))
            failed << relative;
    }
    return failed;
}

// The whole delivered program folder, copied once per test program: its tests may write into
// the copy, and put back what they spoil.
inline const QString& DeliveredCopy()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        CopyDeliveredTree(dir.path());
        return dir.path();
    }();
    return path;
}

}  // namespace testsupport
