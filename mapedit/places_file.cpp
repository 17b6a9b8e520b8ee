#include "mapedit/places_file.h"

#include "platform/vb/convert.h"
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

void WritePlaceList(const QString& path, const QList<PlaceRow>& rows)
{
    vb::OutputFile file(path);
    for (const PlaceRow& row : rows)
        file.Print(FormatPlaceLine(row));
    file.Close();
}

}  // namespace mapedit
