#include "platform/ini/profile.h"

#include "platform/vb/cp1251.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"
#include "platform/vb/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <optional>
#include <sys/stat.h>

namespace ini {

namespace {

// One physical line: its text and its own line end, so that untouched lines are written back
// exactly as they were read.
struct Line {
    QString text;
    QString end;
};

QList<Line> SplitLines(const QString& content)
{
    QList<Line> lines;
    qsizetype pos = 0;
    while (pos < content.size()) {
        qsizetype e = pos;
        while (e < content.size() && content[e] != QLatin1Char('\r') && content[e] != QLatin1Char('\n'))
            ++e;
        Line line{content.mid(pos, e - pos), {}};
        if (e < content.size()) {
            const qsizetype len = content[e] == QLatin1Char('\r') && e + 1 < content.size()
                                          && content[e + 1] == QLatin1Char('\n') ? 2 : 1;
            line.end = content.mid(e, len);
            e += len;
        }
        lines.append(line);
        pos = e;
    }
    return lines;
}

std::optional<QString> SectionName(const QString& text)
{
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

// The key of an entry line; none for blank and comment lines.
std::optional<QString> KeyName(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
        return std::nullopt;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    return (eq < 0 ? t : t.left(eq)).trimmed();
}

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Lines [first, last) of the section's body, or none.
struct Span {
    qsizetype header = -1, first = -1, last = -1;
};

Span FindSection(const QList<Line>& lines, const QString& section)
{
    Span s;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i].text);
        if (!name)
            continue;
        if (s.header >= 0) {
            s.last = i;
            return s;
        }
        if (Same(*name, section)) {
            s.header = i;
            s.first = i + 1;
        }
    }
    if (s.header >= 0)
        s.last = lines.size();
    return s;
}

qsizetype FindKey(const QList<Line>& lines, const Span& s, const QString& key)
{
    for (qsizetype i = s.first; i < s.last; ++i) {
        const auto name = KeyName(lines[i].text);
        if (name && Same(*name, key))
            return i;
    }
    return -1;
}

QString Unquoted(QString value)
{
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

QString Cut(const QString& text, int size) { return size <= 0 ? QString() : text.left(size - 1); }

std::optional<QString> ReadFile(const QString& file)
{
    if (!vb::FileExists(file))
        return std::nullopt;
    try {
        return vb::ReadAllText(file);
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

QString Join(const QList<Line>& lines)
{
    QString out;
    for (const Line& l : lines)
        out += l.text + l.end;
    return out;
}

const QString kCrLf = QStringLiteral("\r\n");

// The values of one file, keyed by folded section and key names: the first section of a name
// and the first key of a name in it count, as the line search finds them.
using Index = QHash<QString, QHash<QString, QString>>;

Index BuildIndex(const QList<Line>& lines)
{
    Index index;
    QHash<QString, QString>* current = nullptr;
    for (const Line& line : lines) {
        if (const auto name = SectionName(line.text)) {
            const QString folded = name->toCaseFolded();
            current = index.contains(folded) ? nullptr : &index[folded];
            continue;
        }
        const auto key = KeyName(line.text);
        if (!current || !key)
            continue;
        const QString folded = key->toCaseFolded();
        if (current->contains(folded))
            continue;
        const QString t = line.text.trimmed();
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        current->insert(folded, eq < 0 ? QString() : t.mid(eq + 1).trimmed());
    }
    return index;
}

// A file read key by key (a table of thousands of points) is parsed once while it stays the same
// file: same inode, size and change times. Without this every key would read the whole file.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};
    bool operator==(const Stamp& o) const
    {
        return device == o.device && inode == o.inode && size == o.size
               && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec
               && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

std::optional<Stamp> StampOf(const QString& file)
{
    struct stat st {};
    if (::stat(QFile::encodeName(vb::MapPath(file)).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return Stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

struct Cache {
    QString file;
    Stamp stamp;
    Index index;
    quint64 lookedAtInRun = 0;  // the run in which the stamp was last compared; 0: none
};

Cache& cache()
{
    static Cache c;
    return c;
}

struct Runs {
    int depth = 0;
    quint64 current = 0;  // the open run, counted from 1
};

Runs& runs()
{
    static Runs r;
    return r;
}

// The file's index; none when it cannot be read.
const Index* IndexOf(const QString& file)
{
    Cache& c = cache();
    const Runs& r = runs();
    const bool inRun = r.depth > 0;
    if (inRun && c.lookedAtInRun == r.current && c.file == file)
        return &c.index;
    const auto stamp = StampOf(file);
    if (stamp && c.file == file && c.stamp == *stamp) {
        c.lookedAtInRun = inRun ? r.current : 0;
        return &c.index;
    }
    const auto content = ReadFile(file);
    if (!content)
        return nullptr;
    c.file = file;
    c.stamp = stamp.value_or(Stamp{});
    c.index = BuildIndex(SplitLines(*content));
    c.lookedAtInRun = inRun ? r.current : 0;
    if (!stamp)
        c.file.clear();
    return &c.index;
}

// A value set reads back from the new text as the reader takes it (blanks around it dropped),
// under its own section and key: a line break, a section or key name that the reader would cut
// ("]" in a section, "=" in a key), or a character the code page lacks would not.
bool ReadsBack(const QString& text, const QString& section, const QString& key, const QString& value)
{
    const auto lineBreak = [](const QString& t) { return t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n')); };
    if (lineBreak(section) || lineBreak(key) || lineBreak(value))
        return false;
    // The file holds the text in its code page: read back from there.
    const Index index = BuildIndex(SplitLines(vb::DecodeCp1251(vb::EncodeCp1251(text))));
    const auto s = index.constFind(section.toCaseFolded());
    if (s == index.cend())
        return false;
    const auto v = s->constFind(key.toCaseFolded());
    return v != s->cend() && *v == value.trimmed();
}

}  // namespace

ReadRun::ReadRun()
{
    Runs& r = runs();
    if (r.depth++ == 0)
        ++r.current;
}

ReadRun::~ReadRun() { --runs().depth; }

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                int size, const QString& file)
{
    QString fallback = defaultValue;
    while (!fallback.isEmpty() && (fallback.back() == QLatin1Char(' ') || fallback.back() == QLatin1Char('\t')))
        fallback.chop(1);
    const Index* index = IndexOf(file);
    if (!index)
        return Cut(fallback, size);
    const auto found = index->constFind(section.toCaseFolded());
    if (found == index->cend())
        return Cut(fallback, size);
    const auto value = found->constFind(key.toCaseFolded());
    if (value == found->cend())
        return Cut(fallback, size);
    return Cut(Unquoted(*value), size);
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file)
{
    cache().file.clear();
    const auto content = ReadFile(file);
    if (!content && vb::FileExists(file))
        return false;
    QList<Line> lines = SplitLines(content.value_or(QString()));
    const Span s = FindSection(lines, section);
    const QString entry = key + QLatin1Char('=') + value;

    if (key.isNull()) {
        if (s.header < 0)
            return true;
        lines.remove(s.header, s.last - s.header);
    } else if (s.header < 0) {
        if (value.isNull())
            return true;
        if (!lines.isEmpty() && lines.back().end.isEmpty())
            lines.back().end = kCrLf;
        lines.append({QLatin1Char('[') + section + QLatin1Char(']'), kCrLf});
        lines.append({entry, kCrLf});
    } else if (const qsizetype k = FindKey(lines, s, key); k >= 0) {
        if (value.isNull()) {
            lines.removeAt(k);
        } else {
            const QString t = lines[k].text;
            const qsizetype eq = t.indexOf(QLatin1Char('='));
            // Keep the key as the file spells it.
            lines[k].text = (eq < 0 ? t.trimmed() : t.left(eq).trimmed()) + QLatin1Char('=') + value;
        }
    } else {
        if (value.isNull())
            return true;
        // After the section's last entry, before the blank lines that end it.
        qsizetype at = s.first;
        for (qsizetype i = s.first; i < s.last; ++i)
            if (!lines[i].text.trimmed().isEmpty())
                at = i + 1;
        if (at > 0 && lines[at - 1].end.isEmpty())
            lines[at - 1].end = kCrLf;
        lines.insert(at, {entry, kCrLf});
    }
    const QString text = Join(lines);
    if (!key.isNull() && !value.isNull() && !ReadsBack(text, section, key, value))
        return false;
    try {
        vb::WriteAllText(file, text);
    } catch (const vb::Error&) {
        return false;
    }
    return true;
}

}  // namespace ini
