#include "mapedit/places_file.h"

#include "platform/vb/convert.h"
#include "platform/vb/cp1251.h"
#include "platform/vb/error.h"
#include "platform/vb/textfile.h"

namespace mapedit {

namespace {

QString Shown(const QString& field) { return vb::CStr(vb::Val(field)); }

}  // namespace

PlaceRow ParsePlaceLine(const QString& line)
{
    QStringList f = line.split(QLatin1Char('/'));
    while (f.size() < 7)
        f.append(QString());
    PlaceRow row;
    row.shown = f[0] == QLatin1String("*");
    row.name = f[1];
    // A missing coordinate stays empty rather than becoming a 0 that a save would write.
    row.lat = f[2].isEmpty() ? QString() : Shown(f[2]);
    row.lon = f[3].isEmpty() ? QString() : Shown(f[3]);
    row.zone = f[4];
    row.weather = f[5];
    row.size = f[6];
    return row;
}

QString FormatPlaceLine(const PlaceRow& row)
{
    const QStringList f = {row.shown ? QStringLiteral("*") : QStringLiteral("-"),
                           row.name, row.lat, row.lon, row.zone, row.weather, row.size};
    return f.join(QLatin1Char('/')).replace(QLatin1Char(','), QLatin1Char('.'));
}

QList<PlaceRow> ReadPlaceList(const QString& path)
{
    vb::InputFile file(path);
    QList<PlaceRow> rows;
    while (!file.Eof()) {
        const QString line = file.LineInput();
        if (!line.isEmpty())
            file.OnLastLine([&] { rows.append(ParsePlaceLine(line)); });
    }
    return rows;
}

QString PlaceFieldFault(const QString& text) { return vb::LineFieldFault(text, QStringLiteral("/")); }

void WritePlaceList(const QString& path, const QList<PlaceRow>& rows)
{
    QStringList lines;
    for (const PlaceRow& row : rows) {
        lines << FormatPlaceLine(row);
        // The reader splits at every "/" and reads a line a place, in the file's code page: a
        // field holding a "/", a line break or a character the code page lacks would read back
        // as another place.
        if (lines.back().split(QLatin1Char('/')).size() != 7 || lines.back().contains(QLatin1Char('\r'))
            || lines.back().contains(QLatin1Char('\n')) || !vb::FirstNotInCp1251(lines.back()).isEmpty())
            vb::Raise(5, QStringLiteral("Место \"%1\" нельзя записать: в его полях не может быть \"/\", перевода "
                                        "строки и знаков, которых нет в кодировке Windows-1251.")
                             .arg(row.name));
    }
    vb::OutputFile file(path);
    for (const QString& line : lines)
        file.Print(line);
    file.Close();
}

}  // namespace mapedit
