// A map's places list, read, written back and read again: the second reading must give the
// places of the first (numbers to the seven digits the writer keeps).
#include "core/modul1.h"
#include "fuzz/harness.h"
#include "platform/vb/convert.h"

void fuzz::One(const QByteArray& input)
{
    Модуль1::AfterListGorLoaded = nullptr;
    const QString path = Write(QStringLiteral("list.txt"), input);
    Модуль1::LoadListGor(path);
    const std::vector<Модуль1::GorodRec> read = Модуль1::MasGor;
    const QString saved = Folder().filePath(QStringLiteral("saved.txt"));
    Модуль1::SaveListGor(saved);
    Модуль1::LoadListGor(saved);
    if (Модуль1::MasGor.size() != read.size())
        qFatal("the saved list has %zu places, not %zu", Модуль1::MasGor.size(), read.size());
    for (size_t i = 0; i < read.size(); ++i) {
        const Модуль1::GorodRec& a = read[i];
        const Модуль1::GorodRec& b = Модуль1::MasGor[i];
        if (a.GorName != b.GorName || vb::Str(a.GorLat) != vb::Str(b.GorLat) || vb::Str(a.GorLon) != vb::Str(b.GorLon)
            || a.GorPoyas != b.GorPoyas || a.GorTemper != b.GorTemper || a.GorRazmer != b.GorRazmer
            || a.GorText7 != b.GorText7 || !b.GorShow)
            qFatal("place %zu does not read back as written", i);
    }
}
