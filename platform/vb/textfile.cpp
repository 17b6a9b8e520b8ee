#include "platform/vb/textfile.h"

#include "platform/vb/cp1251.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <exception>

#include <unistd.h>

namespace vb {

namespace {

// The folder must exist and the path must not name a folder.
void CheckWritable(const QString& mapped)
{
    if (mapped.isEmpty())
        Raise(75);
    const QFileInfo fi(mapped);
    if (!fi.absoluteDir().exists())
        RaiseForPath(76, mapped);
    if (fi.isDir())
        RaiseForPath(75, mapped);
}

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool IsLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

}  // namespace

QByteArray ReadAllBytes(const QString& path)
{
    const QString mapped = MapPath(path);
    if (mapped.isEmpty())
        Raise(75);
    const QFileInfo fi(mapped);
    if (!fi.exists())
        RaiseForPath(fi.absoluteDir().exists() ? 53 : 76, mapped);
    if (fi.isDir())
        RaiseForPath(75, mapped);
    QFile f(mapped);
    if (!f.open(QIODevice::ReadOnly))
        RaiseForPath(75, mapped);
    return f.readAll();
}

QString ReadAllText(const QString& path) { return DecodeCp1251(ReadAllBytes(path)); }

namespace {

std::atomic<qint64>& failAfter()
{
    static std::atomic<qint64> bytes{-1};
    return bytes;
}

}  // namespace

Replaced ReplaceFile(const QString& localPath, const QByteArray& bytes)
{
    QSaveFile f(localPath);
    // Unbuffered, so that a full disk shows in write() itself: QSaveFile does not notice a
    // failure of the flush inside commit() and would rename the short file over the old one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Replaced::CannotOpen;
    const qint64 limit = failAfter().load();
    const qint64 allowed = limit >= 0 ? std::min<qint64>(limit, bytes.size()) : bytes.size();
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = done < allowed ? f.write(bytes.constData() + done, allowed - done) : -1;
        if (n <= 0) {
            f.cancelWriting();  // the temporary file goes when f does
            return Replaced::Short;
        }
        done += n;
    }
    // The data must be on the disk before the rename makes it the file.
    if (!f.flush() || ::fsync(f.handle()) != 0) {
        f.cancelWriting();
        return Replaced::Short;
    }
    return f.commit() ? Replaced::Done : Replaced::CannotCommit;
}

void testing::FailWritesAfter(qint64 bytes) { failAfter() = bytes; }

void WriteAllBytes(const QString& path, const QByteArray& bytes)
{
    const QString mapped = MapPath(path);
    CheckWritable(mapped);
    switch (ReplaceFile(mapped, bytes)) {
    case Replaced::Done:
        return;
    case Replaced::Short:
        RaiseForPath(61, mapped);
    default:
        RaiseForPath(75, mapped);
    }
}

void WriteAllText(const QString& path, const QString& text) { WriteAllBytes(path, EncodeCp1251(text)); }

InputFile::InputFile(const QString& path) : path_(path), text_(ReadAllText(path)) {}

InputFile InputFile::OfText(const QString& text)
{
    InputFile in;
    in.text_ = text;
    return in;
}

QString InputFile::LineInput()
{
    if (Eof())
        RaiseForPath(62, path_);
    lastRead_ = pos_;
    qsizetype end = pos_;
    while (end < text_.size() && !IsLineEnd(text_[end]))
        ++end;
    QString line = text_.mid(pos_, end - pos_);
    if (end < text_.size() && text_[end] == QLatin1Char('\r') && end + 1 < text_.size()
        && text_[end + 1] == QLatin1Char('\n'))
        ++end;
    pos_ = end < text_.size() ? end + 1 : end;
    return line;
}

QString InputFile::InputItem()
{
    if (Eof())
        RaiseForPath(62, path_);
    while (pos_ < text_.size() && IsBlank(text_[pos_]))
        ++pos_;
    lastRead_ = pos_;
    QString item;
    if (pos_ < text_.size() && text_[pos_] == QLatin1Char('"')) {
        const qsizetype close = text_.indexOf(QLatin1Char('"'), pos_ + 1);
        const qsizetype stop = close < 0 ? text_.size() : close;
        item = text_.mid(pos_ + 1, stop - pos_ - 1);
        pos_ = close < 0 ? stop : stop + 1;
        while (pos_ < text_.size() && text_[pos_] != QLatin1Char(',') && !IsLineEnd(text_[pos_]))
            ++pos_;
    } else {
        qsizetype end = pos_;
        while (end < text_.size() && text_[end] != QLatin1Char(',') && !IsLineEnd(text_[end]))
            ++end;
        item = text_.mid(pos_, end - pos_);
        while (!item.isEmpty() && IsBlank(item.back()))
            item.chop(1);
        pos_ = end;
    }
    // The delimiter belongs to the item: a comma, or one line end (CR LF counted once).
    if (pos_ < text_.size()) {
        if (text_[pos_] == QLatin1Char('\r') && pos_ + 1 < text_.size() && text_[pos_ + 1] == QLatin1Char('\n'))
            pos_ += 2;
        else
            ++pos_;
    }
    return item;
}

int InputFile::LastLine() const
{
    if (lastRead_ < 0)
        return 0;
    int line = 1;
    for (qsizetype i = 0; i < lastRead_ && i < text_.size(); ++i) {
        if (text_[i] == QLatin1Char('\r') && i + 1 < text_.size() && text_[i + 1] == QLatin1Char('\n'))
            ++i;
        if (IsLineEnd(text_[i]))
            ++line;
    }
    return line;
}

QString InputFile::ReadRest()
{
    QString rest = text_.mid(pos_);
    pos_ = text_.size();
    return rest;
}

OutputFile::OutputFile(const QString& path)
    : path_(MapPath(path)), exceptionsAtOpen_(std::uncaught_exceptions())
{
    CheckWritable(path_);
}

OutputFile::~OutputFile()
{
    if (!open_ || std::uncaught_exceptions() > exceptionsAtOpen_)
        return;
    try {
        Close();
    } catch (const Error&) {
        // A destructor cannot report; callers that care call Close() themselves.
    }
}

void OutputFile::Print(const QString& text)
{
    if (!open_)
        RaiseForPath(52, path_);
    bytes_ += EncodeCp1251(text);
    bytes_ += "\r\n";
}

void OutputFile::PrintNoNewline(const QString& text)
{
    if (!open_)
        RaiseForPath(52, path_);
    bytes_ += EncodeCp1251(text);
}

void OutputFile::Close()
{
    if (!open_)
        return;
    open_ = false;
    WriteAllBytes(path_, bytes_);
}

}  // namespace vb
