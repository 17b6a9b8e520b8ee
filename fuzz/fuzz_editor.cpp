// The map editor's files: its places file and the zone file 1.txt, split at 0x1E. The places
// read are written back and read again: each row comes back as its written line reads.
#include "fuzz/harness.h"
#include "mapedit/places_file.h"
#include "mapedit/zones.h"

void fuzz::One(const QByteArray& input)
{
    const QList<QByteArray> parts = Parts(input, 2);
    const QString places = Write(QStringLiteral("places.txt"), parts[0]);
    try {
        const QList<mapedit::PlaceRow> rows = mapedit::ReadPlaceList(places);
        const QString saved = Folder().filePath(QStringLiteral("saved.txt"));
        mapedit::WritePlaceList(saved, rows);
        const QList<mapedit::PlaceRow> again = mapedit::ReadPlaceList(saved);
        if (again.size() != rows.size())
            qFatal("the saved file has %lld rows, not %lld", qlonglong(again.size()), qlonglong(rows.size()));
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (!(again[i] == mapedit::ParsePlaceLine(mapedit::FormatPlaceLine(rows[i]))))
                qFatal("row %lld does not read back as written", qlonglong(i));
    } catch (const vb::Error&) {
    }
    mapedit::ZoneTable zones;
    if (zones.Build(Write(QStringLiteral("1.txt"), parts[1])))
        zones.Find(55.75, 37.62);
}
