#pragma once
// Text files as VB opens them: Windows-1251 contents, CR LF lines. Files are read whole at open
// and written whole at close, so a file is never left half-written: a writer puts its bytes in
// a temporary file of the same folder and renames it over the old one.
// Errors: a missing file 53, a missing folder 76, anything else the system refuses 75; each
// carries the path it concerns.
#include "platform/vb/error.h"
#include "platform/vb/types.h"

#include <QByteArray>
#include <QString>

namespace vb {

// Open ... For Input.
class InputFile {
public:
    explicit InputFile(const QString& path);
    // The same reader over a text in memory: a writer reads back what it is about to write.
    static InputFile OfText(const QString& text);

    // Line Input #: the text up to CR LF, CR or LF; at the end of the file raises 62.
    QString LineInput();
    // Input # of one text item: leading blanks skipped; a quoted item runs to the next quote,
    // any other to the next comma or the end of its line (trailing blanks dropped). 62 at the end.
    QString InputItem();
    // The rest of the file as it stands.
    QString ReadRest();
    bool Eof() const { return pos_ >= text_.size(); }
    Long Lof() const { return static_cast<Long>(text_.size()); }

    // The line (from 1) that the last LineInput or InputItem read from; 0 before any read.
    int LastLine() const;
    // Runs code that works on what was read last: a run-time error that names no file of its
    // own is given this file and that line, so that the user can find what to mend.
    template <class F>
    void OnLastLine(F&& code) const
    {
        try {
            code();
        } catch (Error& e) {
            if (e.Path().isEmpty())
                AttachFile(e, path_, LastLine());
            throw;
        }
    }

private:
    InputFile() = default;
    QString path_;
    QString text_;
    qsizetype pos_ = 0;
    qsizetype lastRead_ = -1;
};

// Open ... For Output: the file is replaced when the writer closes. Leaving the scope by an
// exception drops what was written and keeps the old file.
class OutputFile {
public:
    explicit OutputFile(const QString& path);  // 76 / 75 at once, like VB's Open
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Print(const QString& text);          // Print #n, text  (text + CR LF)
    void PrintNoNewline(const QString& text); // Print #n, text;
    void Close();                             // writes the file; raises on failure

private:
    QString path_;
    QByteArray bytes_;
    bool open_ = true;
    int exceptionsAtOpen_;
};

QString ReadAllText(const QString& path);   // decoded from Windows-1251
QByteArray ReadAllBytes(const QString& path);
// Replace a file whole (atomically): text encoded in Windows-1251 as it stands, or raw bytes.
void WriteAllText(const QString& path, const QString& text);
void WriteAllBytes(const QString& path, const QByteArray& bytes);

// How replacing a file whole went; the old file stays as it was unless the result is Done.
enum class Replaced { Done, CannotOpen, Short, CannotCommit };
// The one routine under every writer that replaces a file: the bytes go to a temporary file of
// the same folder, every write checked, synced to the disk, and only then renamed over the old
// one; on any failure the temporary file is removed and the old file stays whole. Short is a
// write that did not go through (a full disk: 61 for the text writers). The path is a local one
// (mapped).
Replaced ReplaceFile(const QString& localPath, const QByteArray& bytes);

namespace testing {
// From now on every replacement stops after this many bytes, as on a full disk; -1 ends that.
void FailWritesAfter(qint64 bytes);
}  // namespace testing

}  // namespace vb
