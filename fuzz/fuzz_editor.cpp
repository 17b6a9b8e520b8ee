// The map editor's files: its places file and the zone file 1.txt, split at 0x1E.
#include "fuzz/harness.h"
#include "mapedit/places_file.h"
#include "mapedit/zones.h"

void fuzz::One(const QByteArray& input)
{
    const QList<QByteArray> parts = Parts(input, 2);
    const QString places = Write(QStringLiteral("places.txt"), parts[0]);
    try {
        mapedit::WritePlaceList(Folder().filePath(QStringLiteral("saved.txt")), mapedit::ReadPlaceList(places));
    } catch (const vb::Error&) {
    }
    mapedit::ZoneTable zones;
    if (zones.Build(Write(QStringLiteral("1.txt"), parts[1])))
        zones.Find(55.75, 37.62);
}
