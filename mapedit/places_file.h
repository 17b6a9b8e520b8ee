#pragma once
// The editor's places file: one place a line, seven fields joined by "/" (shown flag "*" or "-",
// name, latitude, longitude, time zone, weather row, size class), Windows-1251 with CR LF.
#include <QList>
#include <QString>

namespace mapedit {

// A row of the list as its texts: latitude and longitude as shown (regional number format).
struct PlaceRow {
    bool shown = false;
    QString name;
    QString lat;
    QString lon;
    QString zone;
    QString weather;
    QString size;
    bool operator==(const PlaceRow&) const = default;
};

// A line as a row: "*" in field 1 checks it, latitude and longitude are read by their leading
// number ("." decimal sign) and shown in the regional format, fields past the seventh are
// dropped and missing ones are empty.
PlaceRow ParsePlaceLine(const QString& line);
// A row as a line: the fields joined by "/", then every "," made a ".".
QString FormatPlaceLine(const PlaceRow& row);

// The whole file; empty lines give no row. Raises the file's error (53, 75, ...) and reads
// nothing when it cannot be read.
QList<PlaceRow> ReadPlaceList(const QString& path);
// What a typed field holds that the file cannot keep ("/" or a line break), as the text to name
// it to the user; empty when the field can be kept.
QString PlaceFieldFault(const QString& text);
// Replaces the file in one step; raises when it cannot be written, leaving the old file, and
// with 5 (the place's name in the description) when a row would not read back as itself.
void WritePlaceList(const QString& path, const QList<PlaceRow>& rows);

}  // namespace mapedit
