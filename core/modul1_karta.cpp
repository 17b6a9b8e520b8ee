#include "core/modul1_karta.h"

#include "core/redraw.h"
#include "platform/gdi/picture.h"
#include "platform/vb/convert.h"
#include "platform/vb/paths.h"
#include "platform/vb/textfile.h"

#include <cmath>
#include <vector>

namespace Модуль1 {

QString KartaFolder() { return vb::ProgramFolder() + QStringLiteral("\\Karta\\"); }

KartaHeadRec ReadKartaHead(const QString& Folder)
{
    const QString folder = KartaFolder() + Folder + QStringLiteral("\\");
    vb::InputFile in(folder + QStringLiteral("Карта.velm"));
    KartaHeadRec head;
    for (QString* field : {&head.KName, &head.KX1, &head.KY1, &head.KX2, &head.KY2, &head.KImage, &head.KListGor})
        *field = in.LineInput();
    head.KImage = folder + head.KImage;
    head.KListGor = folder + head.KListGor;
    return head;
}

void LoadClouds()
{
    for (int i = 0; i <= 20; ++i)
        MasOblPic[size_t(i)] =
            gdi::LoadPictureLater(vb::ProgramFolder() + QStringLiteral("\\Oblaka\\") + QString::number(i) + QStringLiteral(".bmp"));
}

namespace {

// For each of n pixels of the map, the column (row) of the cloud picture of size world under its
// centre, when the map runs from position `from` to `to` of the picture; -1 off the picture.
std::vector<int> Samples(int n, double from, double to, int world)
{
    std::vector<int> at(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        const double v = std::floor(from + (i + 0.5) * (to - from) / n);
        at[size_t(i)] = v >= 0 && v < world ? int(v) : -1;
    }
    return at;
}

}  // namespace

gdi::Picture CloudsOverMap(const gdi::Picture& world, int width, int height)
{
    const vb::Double x1 = vb::CDbl(KartaHead.KX1), y1 = vb::CDbl(KartaHead.KY1);
    const vb::Double x2 = vb::CDbl(KartaHead.KX2), y2 = vb::CDbl(KartaHead.KY2);
    if ((x1 == -180 && y1 == 90 && x2 == 180 && y2 == -90) || world.IsEmpty() || width < 1 || height < 1)
        return world;
    // The cloud picture runs from 180° west to 180° east and from 90° north to 90° south.
    const QImage src = world.Pixels();
    const int w = src.width(), h = src.height();
    const std::vector<int> cols = Samples(width, w * (x1 + 180) / 360, w * (x2 + 180) / 360, w);
    const std::vector<int> rows = Samples(height, h * (90 - y1) / 180, h * (90 - y2) / 180, h);
    QImage out(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        const int row = rows[size_t(y)];
        const QRgb* s = row >= 0 ? reinterpret_cast<const QRgb*>(src.constScanLine(row)) : nullptr;
        for (int x = 0; x < width; ++x) {
            const int col = cols[size_t(x)];
            o[x] = s && col >= 0 ? s[col] : 0u;
        }
    }
    return gdi::Picture(out);
}

}  // namespace Модуль1
