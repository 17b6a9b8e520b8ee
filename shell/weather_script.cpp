#include "shell/weather_script.h"

#include "core/modul1.h"

#include "platform/vb/convert.h"
#include "platform/vb/cp1251.h"
#include "platform/vb/clock.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace weather {

namespace {

constexpr int kRows = 133;

// Mid with a length that the markers' positions gave; below zero is error 5.
QString Piece(const QString& text, int start, int length)
{
    if (length < 0)
        vb::Raise(5);
    return vb::Mid(text, start, length);
}

const QRegularExpression& LeadingBlanks()
{
    static const QRegularExpression blanks(QStringLiteral("^[ \t]+"));
    return blanks;
}

// The base's reader ends an item at a comma or a line end, takes a quoted one to the next quote
// and reads Integers: a name with a line break, a comma, a "/" or a leading quote, or a
// temperature beyond an Integer, would give another base or none, and the next start-up could
// not read it. Leading blanks are the reader's to skip.
bool ReadsBack(const QStringList& lines, const Lists& lists)
{
    try {
        const Модуль1::TemperBase base = Модуль1::ReadTemperText(
            vb::DecodeCp1251(vb::EncodeCp1251(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))));
        for (int i = 0; i < kRows; ++i) {
            const Модуль1::TemperRec& t = base.rows[i];
            if (t.TemGor != QString(lists.names[i]).remove(LeadingBlanks())
                || t.TemT1 != vb::CInt(vb::Val(TemperNumber(lists.first[i])))
                || t.TemT2 != vb::CInt(vb::Val(TemperNumber(lists.second[i]))))
                return false;
        }
        return base.date == lines.back();
    } catch (const vb::Error&) {
        return false;
    }
}

}  // namespace

Lists CutLists(const QString& script)
{
    const int p = vb::InStr(script, QStringLiteral("document.write('<TABLE"));
    QString text = vb::Left(script, p - 1);
    text.replace(QStringLiteral("'"), QString());
    text.replace(QStringLiteral(");"), QString());
    static const std::pair<const char*, const char*> kMarkers[] = {
        {"function print_ind(uticker) {tickers=new Array(", "[VOL1]"},
        {"tickers1=new Array(", "[VOL2]"},
        {"tickers2=new Array(", "[VOL3]"},
        {"tickers3=new Array(", "[VOL4]"},
        {"tickers4=new Array(", "[VOL5]"},
        {"tickers5=new Array(", "[VOL6]"},
        {"tickers_data=new Array(", "[VOL7]"},
    };
    for (const auto& [from, to] : kMarkers)
        text.replace(QString::fromUtf8(from), QString::fromUtf8(to));

    const int p4 = vb::InStr(text, QStringLiteral("[VOL4]"));
    const int p5 = vb::InStr(text, QStringLiteral("[VOL5]"));
    const int p6 = vb::InStr(text, QStringLiteral("[VOL6]"));
    const QString names = vb::Mid(text, p6 + 18);
    const QString first = Piece(text, p4 + 8, p5 - p4 - 8);
    const QString second = Piece(text, p5 + 8, p6 - p5 - 8);
    const QString comma = QStringLiteral(",");
    return {vb::Split(names, comma), vb::Split(first, comma), vb::Split(second, comma)};
}

QString TemperNumber(const QString& item) { return vb::Str(vb::Val(item)); }

QStringList TemperLines(const Lists& lists, const QString& dateLine)
{
    if (lists.names.size() < kRows || lists.first.size() < kRows || lists.second.size() < kRows)
        vb::Raise(9);
    QStringList lines;
    lines.reserve(kRows + 1);
    const QString slash = QStringLiteral("/");
    for (int i = 0; i < kRows; ++i)
        lines << lists.names[i] + slash + TemperNumber(lists.first[i]) + slash + TemperNumber(lists.second[i]);
    lines << dateLine;
    if (!ReadsBack(lines, lists))
        vb::Raise(5);
    return lines;
}

// One fixed form whatever the regional settings: the base's reader ends an item at a comma, and
// the delivered base writes its date so.
QString DateLine()
{
    return QStringLiteral("База Погоды на: ") + vb::Clock::Now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

}  // namespace weather
