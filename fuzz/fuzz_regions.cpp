// Data.txt, the map's region polygons, read, written back and read again: the same codes and
// points.
#include "core/modul1.h"
#include "fuzz/harness.h"

// Loads, saves and loads again at one path, then compares the second reading with the first.
void fuzz::One(const QByteArray& input)
{
    const QString path = Write(QStringLiteral("Data.txt"), input);
    Модуль1::LoadRegions(path);
    // A copy is needed: the second load refills MasRegion, and the comparison needs both readings.
    std::vector<Модуль1::RegionRec> read = Модуль1::MasRegion;
    Модуль1::SaveRegions();
    Модуль1::LoadRegions(path);
    if (Модуль1::MasRegion.size() != read.size())
        qFatal("the saved file has %zu regions, not %zu", Модуль1::MasRegion.size(), read.size());
    // Index 0 is left out of the comparison: with three elements, 1 and 2 are compared.
    for (size_t i = 1; i < read.size(); ++i) {
        const Модуль1::RegionRec& a = read[i];
        const Модуль1::RegionRec& b = Модуль1::MasRegion[i];
        // Equal point counts keep j valid in both lists.
        if (a.RegKod != b.RegKod || a.RegPoints.size() != b.RegPoints.size())
            qFatal("region %zu does not read back as written", i);
        for (size_t j = 0; j < a.RegPoints.size(); ++j)
            if (a.RegPoints[j].PX != b.RegPoints[j].PX || a.RegPoints[j].PY != b.RegPoints[j].PY)
                qFatal("point %zu of region %zu does not read back", j, i);
    }
    Модуль1::FreeRegions();
}
