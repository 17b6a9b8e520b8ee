// The world-map files and the weather base: temper.vtem, WEBCAMERS.txt, k_set.txt and
// NEW KARTA.txt, one input each, split at 0x1E.
#include "core/modul1.h"
#include "fuzz/harness.h"

void fuzz::One(const QByteArray& input)
{
    const QList<QByteArray> parts = Parts(input, 4);
    Write(QStringLiteral("temper.vtem"), parts[0]);
    Write(QStringLiteral("Karta/КартаМира/WEBCAMERS.txt"), parts[1]);
    Write(QStringLiteral("Karta/КартаМира/k_set.txt"), parts[2]);
    Write(QStringLiteral("Karta/КартаМира/NEW KARTA.txt"), parts[3]);
    for (void (*load)() : {Модуль1::LoadTemper, Модуль1::LoadWebCams, Модуль1::LoadGorMira}) {
        try {
            load();
        } catch (const vb::Error&) {
        }
    }
}
