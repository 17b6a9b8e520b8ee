// The whole map repaint over a fuzzed map: the header Карта.velm, the places list and Data.txt,
// split at 0x1E, with every overlay, the labels and the Sun switched on. The first byte picks
// the zoom.
#include "core/modul1.h"
#include "core/modul1_karta.h"
#include "core/redraw.h"
#include "fuzz/harness.h"

#include <map>

namespace {

gdi::Canvas& Icon(int w, int h)
{
    static std::map<std::pair<int, int>, gdi::Canvas> icons;
    return icons.try_emplace({w, h}, w, h).first->second;
}

}  // namespace

void fuzz::One(const QByteArray& input)
{
    using namespace Модуль1;
    const QList<QByteArray> parts = Parts(input, 3);
    Write(QStringLiteral("Karta/m/Карта.velm"), parts[0]);
    Write(QStringLiteral("Karta/m/list.txt"), parts[1]);
    Write(QStringLiteral("Karta/m/Data.txt"), parts[2]);
    ResetData();
    ResetRedraw();
    AfterListGorLoaded = nullptr;
    Zoom = input.isEmpty() ? 1 : 0.1f + float(quint8(input[0])) / 16;
    ScrollX = ScrollY = 100;
    static gdi::Canvas canvas(654, 485);
    KartaSurface s;
    s.canvas = &canvas;
    s.pictures = {&Icon(21, 14), &Icon(14, 14), &Icon(21, 19), &Icon(21, 18)};
    s.variable = [](const QString&) { return QStringLiteral("1"); };
    s.zoomText = [](const QString&) {};
    try {
        KartaHead = ReadKartaHead(QStringLiteral("m"));
        LoadRegions(Folder().filePath(QStringLiteral("Karta/m/Data.txt")));
        LoadListGor(KartaHead.KListGor);
        PaintKarta(s);
    } catch (const vb::Error&) {
    }
    FreeRegions();
}
