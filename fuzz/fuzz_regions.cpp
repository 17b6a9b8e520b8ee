// Data.txt, the map's region polygons.
#include "core/modul1.h"
#include "fuzz/harness.h"

void fuzz::One(const QByteArray& input)
{
    const QString path = Write(QStringLiteral("Data.txt"), input);
    Модуль1::LoadRegions(path);
    Модуль1::FreeRegions();
}
