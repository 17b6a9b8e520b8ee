// datchp.txt, the time-zone polygons, and the zone look-up over them.
#include "core/modul1.h"
#include "fuzz/harness.h"

void fuzz::One(const QByteArray& input)
{
    const QString path = Write(QStringLiteral("datchp.txt"), input);
    Модуль1::LoadPoyasa(path);
    Модуль1::FindPoyas(37.6f, 55.75f);
    Модуль1::FreeRegions();
}
