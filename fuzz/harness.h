#pragma once
// What every fuzz target shares: an offscreen Qt application, a program folder of its own that
// is also the current directory, and the rule that an input ends normally or with one of the
// run-time's errors. Any other exception escapes and ends the run as a finding.
#include "platform/vb/error.h"
#include "platform/vb/paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace fuzz {

inline QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

inline void Init(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ATLAS_TEST", "1");  // no real message box, sound or registry store
    static QApplication app(*argc, *argv);
    QDir::setCurrent(Folder().path());
    vb::SetProgramFolder(Folder().path());
}

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Writes the input to a file of the program folder, making its folders; gives the full path.
inline QString Write(const QString& relative, const QByteArray& bytes)
{
    const QString path = Folder().filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Splits an input into parts at the byte 0x1E, for targets that read several files.
inline QList<QByteArray> Parts(const QByteArray& bytes, int count)
{
    QList<QByteArray> parts = bytes.split('\x1e');
    while (parts.size() < count)
        parts.append(QByteArray());
    return parts;
}

// The target's own step: reads the input through the program's reader. Defined by each target.
void One(const QByteArray& input);

}  // namespace fuzz
