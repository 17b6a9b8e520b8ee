/*
 * Paints the map chooser's background, the square behind a list entry in its plain and selected
 * look, and a mock-up of the window put together from these. DrawChooser works in layers, each
 * over the last: the base colours and faint map, the grid, the card with its globe, the well for
 * the list and the strip along the bottom. Its map and both globes come from the same LandMask.
 * DrawChooserPreview takes finished images, so the other pictures have to be drawn before it. The
 * functions share no state.
 */
#include "draw.h"
#include "globe.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// Places below are the picture's own pixels. The picture lies 19 pixels below the window's
// top, so the caption bar hides its top 8 rows and the borders its outer 7 columns; the
// thumbnail list covers 203,17 - 469,275, the title label 22,20 - 153,58 and the exit button
// 282,321 - 353,347.
namespace {

QFont Font(double px, int weight = QFont::Normal)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the text in step with the picture whatever the screen's resolution.
    // The cast drops any fraction.
    f.setPixelSize(static_cast<int>(px));
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void FaintMap(QPainter& p, const LandMask& land, const QRect& area)
{
    QImage map(area.size(), QImage::Format_ARGB32_Premultiplied);
    map.fill(Qt::transparent);
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            // Longitude and latitude are taken at the middle of each pixel: on the 482 x 241 area
            // the first is about -179.6, 89.6. The area is twice as wide as high, so a pixel spans
            // the same angle both ways.
            const double lon = -180 + 360.0 * (x + 0.5) / map.width();
            const double lat = 90 - 180.0 * (y + 0.5) / map.height();
            const double c = land.At(lon, lat);
            // The value sets the opacity, so coasts fade softly: 0.5 gives an alpha of 35. Pixels
            // without land stay transparent and show the base.
            if (c > 0)
                map.setPixelColor(x, y, QColor(150, 168, 188, static_cast<int>(70 * c)));
        }
    p.drawImage(area.topLeft(), map);
}

}  // namespace

QImage DrawChooser(const LandMask& land)
{
    const QSize size(482, 360);
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient base(0, 0, 0, size.height());
    base.setColorAt(0, QColor(236, 240, 245));
    base.setColorAt(1, QColor(212, 219, 228));
    p.fillRect(img.rect(), base);
    FaintMap(p, land, QRect(0, 50, 482, 241));

    // Parallels and meridians over the whole sheet, as on an atlas page.
    p.setPen(QPen(QColor(150, 168, 190, 45), 1));
    // The half pixel centres each line on one column. The lines end at 310, where the button strip
    // begins.
    for (int x = 0; x <= 482; x += 40)
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, 310));
    for (int y = 50; y <= 291; y += 40)
        p.drawLine(QPointF(0, y + 0.5), QPointF(482, y + 0.5));

    // The left card: the map's title on top, a globe, a hint.
    const QRectF card(13.5, 12.5, 178, 290);
    p.setPen(QPen(QColor(168, 182, 198), 1));
    // The card is partly transparent, so the map and grid show through it; the title's box is
    // opaque.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(card, 6, 6);
    const QRectF title(17.5, 16.5, 170, 46);
    p.setPen(QPen(QColor(190, 202, 216), 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(title, 4, 4);
    p.fillRect(QRectF(18, 21, 3, 36), QColor(46, 110, 190));

    GlobeLook look;
    look.centerLon = -58;
    look.centerLat = 12;
    look.radius = 62;
    look.glow = 0.14;
    look.glowColor = QColor(110, 170, 235);
    look.graticuleAlpha = 46;
    const QImage globe = RenderGlobe(land, look);
    const QPointF centre(102.5, 152);
    // The globe is placed by the size of its image, so its middle stays on the card's axis, 13.5 +
    // 178 / 2 = 102.5, when the radius or the glow changes.
    p.drawImage(QPointF(centre.x() - globe.width() / 2.0, centre.y() - globe.height() / 2.0), globe);

    p.setPen(QColor(44, 62, 84));
    p.setFont(Font(12, QFont::Bold));
    p.drawText(QRectF(18, 228, 170, 18), Qt::AlignHCenter, QStringLiteral("Выберите карту"));
    p.setPen(QColor(72, 88, 108));
    p.setFont(Font(10));
    p.drawText(QRectF(20, 248, 166, 50), Qt::AlignHCenter | Qt::TextWordWrap,
               QStringLiteral("Щелчок показывает название карты, двойной щелчок открывает её."));

    // A sunken well round the thumbnail list.
    p.setRenderHint(QPainter::Antialiasing, false);
    // The well goes 3 pixels beyond the list on the left and top and stays visible as its frame.
    // With smoothing off, its whole coordinates give sharp lines.
    const QRect well(200, 14, 272, 264);
    // The shadow is the well moved by 2 both ways. The white drawn over it next leaves a strip at
    // the right and bottom.
    p.fillRect(well.adjusted(2, 2, 2, 2), QColor(0, 0, 0, 28));
    p.setPen(QColor(132, 148, 166));
    p.setBrush(Qt::white);
    // An outline covers one pixel more than the rectangle's size, hence the -1.
    p.drawRect(well.adjusted(0, 0, -1, -1));
    p.setPen(QColor(226, 232, 240));
    p.drawLine(well.left() + 1, well.bottom() - 1, well.right() - 1, well.bottom() - 1);

    // The button strip along the bottom.
    const QRect strip(0, 310, 482, 50);
    QLinearGradient band(0, strip.top(), 0, strip.bottom());
    band.setColorAt(0, QColor(200, 208, 218));
    band.setColorAt(1, QColor(184, 194, 206));
    p.fillRect(strip, band);
    // A dark row with a light one under it makes the strip's upper edge look raised.
    p.fillRect(QRect(0, strip.top(), 482, 1), QColor(150, 164, 180));
    p.fillRect(QRect(0, strip.top() + 1, 482, 1), QColor(236, 240, 245));

    // Smoothing was off for the well and is needed again for the round globe.
    p.setRenderHint(QPainter::Antialiasing, true);
    GlobeLook small;
    small.centerLon = 30;
    small.centerLat = 30;
    small.radius = 10;
    small.glow = 0.12;
    small.graticuleAlpha = 0;
    const QImage logo = RenderGlobe(land, small);
    p.drawImage(QPointF(28 - logo.width() / 2.0, 334 - logo.height() / 2.0), logo);
    p.setPen(QColor(40, 58, 82));
    p.setFont(Font(12, QFont::Bold));
    // The point is the left end of the text's baseline, not its top corner.
    p.drawText(QPointF(44, 333), QStringLiteral("Велмира"));
    p.setPen(QColor(82, 98, 120));
    p.setFont(Font(9));
    p.drawText(QPointF(44, 346), QStringLiteral("Tavoro Studio  •  версия 1.0"));
    return img;
}

// Both states have the same outline and differ in colours alone, so an entry does not shift when
// it is selected.
QImage DrawFrame(bool selected)
{
    QImage img(96, 96, QImage::Format_RGB32);
    img.fill(Qt::white);  // the list's canvas is white
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, 95, 95);
    const QColor fill = selected ? QColor(216, 230, 248) : QColor(236, 236, 236);
    const QColor edge = selected ? QColor(50, 110, 200) : QColor(168, 168, 168);
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 7, 7);
    // A light inner line gives the square a little depth.
    p.setPen(QPen(selected ? QColor(240, 246, 255) : QColor(250, 250, 250), 1));
    p.setBrush(Qt::NoBrush);
    // One pixel further in, the corner radius is one less, which keeps the inner line parallel to
    // the edge.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
    return img;
}

QImage DrawChooserPreview(const QImage& background, const QImage& frame, const QImage& selected)
{
    // The window as Form6 lays it out: 486 x 381, the picture at 0,19, caption and borders.
    QImage img(486, 381, QImage::Format_RGB32);
    img.fill(QColor(205, 205, 205));
    QPainter p(&img);
    p.drawImage(0, 19, background);
    QLinearGradient cap(0, 0, 486, 0);
    cap.setColorAt(0, QColor(26, 74, 150));
    cap.setColorAt(1, QColor(94, 150, 220));
    // The caption and borders go over the picture, hiding the same rows and columns as the window
    // does.
    p.fillRect(0, 0, 486, 27, cap);
    p.setPen(Qt::white);
    p.setFont(QFont("DejaVu Sans", 8, QFont::Bold));
    p.drawText(QRect(7, 0, 300, 27), Qt::AlignVCenter, "Tavoro Studio");
    p.fillRect(0, 27, 7, 347, QColor(61, 109, 181));
    p.fillRect(479, 27, 7, 347, QColor(61, 109, 181));
    p.fillRect(0, 374, 486, 7, QColor(61, 109, 181));
    // The list at 203,36 with its canvas at 2,2, two entries, the second one selected.
    p.fillRect(203, 36, 266, 258, Qt::white);
    p.fillRect(203 + 240, 36 + 4, 19, 250, QColor(220, 220, 220));
    for (int k = 0; k < 3; ++k) {
        // Two columns, filled row by row: the entries land at 215,48, then 335,48, then 215,184.
        const int x0 = 205 + 10 + 120 * (k % 2), y0 = 38 + 10 + 136 * (k / 2);
        p.drawImage(x0, y0, k == 1 ? selected : frame);
        p.fillRect(x0 + 4, y0 + 15, 88, 66, QColor(120, 160, 200));
        p.setPen(Qt::black);
        p.setFont(QFont("DejaVu Sans", 6));
        p.drawText(QRect(x0 - 10, y0 + 99, 116, 12), Qt::AlignHCenter, "Карта Мира");
    }
    p.setPen(Qt::black);
    p.setFont(QFont("DejaVu Sans", 9));
    p.drawText(QRect(22, 39, 131, 38), Qt::TextWordWrap, "Политическая карта мира");
    // The button's place on the picture, 282,321, moved down by the picture's own offset of 19.
    p.fillRect(282, 340, 71, 26, QColor(212, 208, 200));
    p.setPen(QColor(64, 64, 64));
    p.drawRect(282, 340, 70, 25);
    p.drawText(QRect(282, 340, 71, 26), Qt::AlignCenter, "Выход");
    return img;
}
