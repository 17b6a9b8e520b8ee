#include "animals.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kWidth = 411, kHeight = 299;
constexpr int kShown = 285;          // the part of the picture the page shows
constexpr double kTop = 36;          // the y of latitude 84, the top of the land
constexpr double kMapScale = 1.18;   // Miller's y stretched a little, for a taller map

// Miller's cylindrical projection at the picture's scale: the world's 360 degrees over the
// shown width, x from 0.
QPointF Project(double lon, double lat)
{
    const double r = kShown / (2 * M_PI);
    const double phi = std::clamp(lat, -86.0, 86.0) * M_PI / 180;
    const double y = 1.25 * std::log(std::tan(M_PI / 4 + 0.4 * phi));
    const double y84 = 1.25 * std::log(std::tan(M_PI / 4 + 0.4 * 84 * M_PI / 180));
    return QPointF((lon + 180) / 360 * kShown, kTop + (y84 - y) * r * kMapScale);
}

// A ring that crosses 180 degrees (Chukotka, Fiji) is made continuous, going on past the edge,
// instead of drawing an edge across the whole map. Antarctica's edge along the pole stays.
QPolygonF Unwrapped(const QPolygonF& ring)
{
    QPolygonF out;
    double shift = 0;
    for (int i = 0; i < ring.size(); ++i) {
        if (i > 0) {
            const double step = ring[i].x() - ring[i - 1].x();
            const bool polar = ring[i].y() < -84 && ring[i - 1].y() < -84;
            if (std::abs(step) > 180 && !polar)
                shift -= step > 0 ? 360 : -360;
        }
        out << QPointF(ring[i].x() + shift, ring[i].y());
    }
    return out;
}

QPainterPath LandPath(const QVector<QPolygonF>& land, double dx)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QPolygonF& ring : land) {
        QPolygonF projected;
        for (const QPointF& p : Unwrapped(ring))
            projected << Project(p.x(), p.y()) + QPointF(dx, 0);
        path.addPolygon(projected);
        path.closeSubpath();
    }
    return path;
}

void DrawSea(QPainter& p)
{
    QLinearGradient sea(0, 0, 0, kHeight);
    sea.setColorAt(0, QColor(118, 178, 222));
    sea.setColorAt(1, QColor(64, 124, 190));
    p.fillRect(QRect(0, 0, kWidth, kHeight), sea);
    // The graticule every 30 degrees, faint.
    p.setPen(QPen(QColor(255, 255, 255, 46), 0.8));
    for (int lon = -180; lon <= 360; lon += 30) {
        const double x = Project(lon, 0).x();
        p.drawLine(QPointF(x, 0), QPointF(x, kHeight));
    }
    for (int lat = -60; lat <= 60; lat += 30) {
        const double y = Project(0, lat).y();
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
    }
}

void DrawLand(QPainter& p, const QPainterPath& land)
{
    // Shallow water round the coasts, then the land with a darker coast line.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(168, 212, 240, 150), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(land);
    p.setPen(QPen(QColor(186, 224, 246, 190), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(land);
    QLinearGradient fill(0, 0, 0, kHeight);
    fill.setColorAt(0.00, QColor(236, 240, 232));  // the ice of the far north
    fill.setColorAt(0.14, QColor(176, 200, 128));
    fill.setColorAt(0.42, QColor(214, 200, 134));  // the dry belt
    fill.setColorAt(0.55, QColor(142, 186, 96));   // the tropics
    fill.setColorAt(0.74, QColor(188, 196, 124));
    fill.setColorAt(0.86, QColor(240, 244, 248));  // Antarctica
    fill.setColorAt(1.00, QColor(250, 252, 255));
    p.setBrush(fill);
    p.setPen(QPen(QColor(92, 120, 64), 0.7));
    p.drawPath(land);
}

struct Stamp {
    const char* file;  // under the clip-art folder's animals/
    double lon, lat;   // where the animal's middle stands
    int width;         // pixels
    bool mirror;       // turned to face the other way
};

// Each on its continent or ocean; files and authors are in data/README.md.
const Stamp kStamps[] = {
    {"mammals/bears/orso_architetto_francesc_03.svg", -106, 50, 50, false},
    {"birds/puffin-md.svg", -30, 62, 18, false},
    {"mammals/bluewhale-md.svg", -142, -12, 54, true},
    {"armadillo_architetto_fra_01.svg", -62, -10, 38, true},
    {"birds/flamand_jean-victor_bali_01.svg", -70, -38, 30, false},
    {"fish/orca_matthew_gates_r.svg", -36, 30, 30, false},
    {"birds/gufo_civetta_architetto__01.svg", 18, 54, 17, false},
    {"mammals/big_cats/leone_01_architetto_fran_01.svg", 20, 8, 46, false},
    {"mammals/elefante01_architetto_fr_01.svg", 80, 22, 36, false},
    {"mammals/big_cats/tigre01_architetto_franc_01.svg", 108, 48, 52, false},
    {"mammals/canguro_architetto_franc_01.svg", 134, -24, 46, true},
    {"birds/emperor_penguin_ralf_ste_01.svg", 8, -72, 24, false},
    {"mammals/seal.svg", 150, -66, 30, true},
};

// The animal's outline as a soft shadow below it, so that it stands on the map.
QImage Shadow(const QImage& image)
{
    QImage shadow(image.size() + QSize(6, 6), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    QPainter p(&shadow);
    for (int dy = 0; dy <= 2; ++dy)
        for (int dx = 0; dx <= 2; ++dx) {
            p.setOpacity(0.09);
            p.drawImage(QPointF(dx + 2, dy + 2), image);
        }
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.setOpacity(1);
    p.fillRect(shadow.rect(), QColor(20, 40, 30));
    return shadow;
}

void DrawStamps(QPainter& p, const QString& clipart, RenderSvg render)
{
    for (const Stamp& s : kStamps) {
        QImage image = render(clipart + "/animals/" + QString::fromLatin1(s.file), s.width * 3);
        if (image.isNull())
            continue;
        image = image.scaledToWidth(s.width, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (s.mirror)
            image = image.mirrored(true, false);
        const QPointF at = Project(s.lon, s.lat) - QPointF(image.width() / 2.0, image.height() / 2.0);
        p.drawImage(at, Shadow(image));
        p.drawImage(at, image);
    }
}

void DrawTitle(QPainter& p)
{
    const QRectF band(44, 4, kShown - 88, 24);
    QPainterPath ribbon;
    ribbon.addRoundedRect(band, 6, 6);
    QLinearGradient paper(band.topLeft(), band.bottomLeft());
    paper.setColorAt(0, QColor(252, 244, 218));
    paper.setColorAt(1, QColor(232, 214, 168));
    p.setPen(QPen(QColor(140, 104, 56), 1));
    p.setBrush(paper);
    p.drawPath(ribbon);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(96, 60, 24));
    p.drawText(band, Qt::AlignCenter, QString::fromUtf8("Животные мира"));
}

// A paper cartouche under the page's credit label (which lies at 193, 254, 86 x 43 on the
// picture), so that its black text reads on the sea.
void DrawCartouche(QPainter& p)
{
    const QRectF box(189.5, 251.5, 91, 45);
    QLinearGradient paper(box.topLeft(), box.bottomLeft());
    paper.setColorAt(0, QColor(252, 246, 226, 235));
    paper.setColorAt(1, QColor(236, 222, 184, 235));
    p.setPen(QPen(QColor(140, 104, 56), 1));
    p.setBrush(paper);
    p.drawRoundedRect(box, 4, 4);
}

void DrawCompass(QPainter& p, QPointF c, double r)
{
    p.setPen(QPen(QColor(255, 255, 255, 140), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.62, r * 0.62);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        const QPointF tip = c + QPointF(std::sin(a), -std::cos(a)) * r;
        const QPointF left = c + QPointF(std::sin(a - M_PI / 4), -std::cos(a - M_PI / 4)) * (r * 0.22);
        const QPointF right = c + QPointF(std::sin(a + M_PI / 4), -std::cos(a + M_PI / 4)) * (r * 0.22);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 235, 235));
        p.drawPolygon(QPolygonF{c, left, tip});
        p.setBrush(QColor(150, 90, 40, 235));
        p.drawPolygon(QPolygonF{c, tip, right});
    }
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 250, 235));
    p.drawText(QRectF(c.x() - 6, c.y() - r - 12, 12, 11), Qt::AlignCenter, QString::fromUtf8("С"));
}

}  // namespace

QImage DrawAnimals(const QVector<QPolygonF>& land, const QString& clipart, RenderSvg render)
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawSea(p);
    // The map goes on past the shown part as the world does, east of 180 degrees.
    for (double dx : {-double(kShown), 0.0, double(kShown)})
        DrawLand(p, LandPath(land, dx));
    p.setClipRect(QRect(0, 0, kShown, kHeight));
    DrawStamps(p, clipart, render);
    DrawTitle(p);
    DrawCompass(p, QPointF(22, 268), 15);
    DrawCartouche(p);
    // A thin edge round the shown part.
    p.setClipping(false);
    p.setPen(QPen(QColor(40, 70, 110, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kShown - 1, kHeight - 1));
    return img;
}
