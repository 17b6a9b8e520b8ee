/*
 * Draws each icon in code on a transparent 32 by 32 image. PictureOf makes the image and its
 * painter, Draw picks the shapes for the icon, and the small helpers share that painter. A helper
 * sets the pen and brush it needs and leaves them set, so whatever is drawn after it must choose
 * its own.
 */
#include "plugins/planetarium/pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace planetarium {
namespace {

constexpr int kSize = 32;
const QColor kInk(30, 40, 90);

void Magnifier(QPainter& p, bool plus)
{
    p.setPen(QPen(kInk, 2.5));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QPointF(13, 13), 8.5, 8.5);
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    // The handle starts 9.2 from the lens centre, within the outer half of the rim's stroke (8.5
    // to 9.75), so the two join without a gap.
    p.drawLine(QPointF(19.5, 19.5), QPointF(27, 27));
    p.setPen(QPen(kInk, 2.5));
    p.drawLine(QPointF(9, 13), QPointF(17, 13));
    if (plus)
        p.drawLine(QPointF(13, 9), QPointF(13, 17));
}

// An arc of an ellipse with an arrow head at its end: the turn about one axis.
void TurnArrow(QPainter& p, QRectF ellipse, double start, double span, const QColor& color)
{
    p.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap));
    // An open path is filled as if it were closed, so a brush left from an earlier shape would
    // colour the inside of the turn.
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.arcMoveTo(ellipse, start);
    // Angles are in degrees, counterclockwise from three o'clock: a start of 110 with a span of
    // 290 ends at 400, that is 40.
    arc.arcTo(ellipse, start, span);
    p.drawPath(arc);
    const QPointF end = arc.currentPosition();
    const double angle = arc.angleAtPercent(1);
    QPainterPath head;
    QTransform t;
    t.translate(end.x(), end.y());
    // angleAtPercent counts counterclockwise, while rotate turns clockwise on an image whose y
    // runs down, hence the minus. The head is laid out pointing right about the origin, then
    // turned and moved, so its tip lies 4 beyond the arc's end.
    t.rotate(-angle);
    head.moveTo(t.map(QPointF(4, 0)));
    head.lineTo(t.map(QPointF(-4, -4.5)));
    head.lineTo(t.map(QPointF(-4, 4.5)));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(head);
}

void Star(QPainter& p, QPointF at, double r, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(at, r, r);
}

void Mouse(QPainter& p)
{
    p.setPen(QPen(kInk, 1.8));
    p.setBrush(QColor(245, 245, 245));
    p.drawRoundedRect(QRectF(4, 8, 13, 20), 6, 6);
    p.drawLine(QPointF(10.5, 8), QPointF(10.5, 15));
}

void Draw(QPainter& p, Icon icon)
{
    switch (icon) {
    case Icon::ZoomIn: Magnifier(p, true); break;
    case Icon::ZoomOut: Magnifier(p, false); break;
    case Icon::TurnA: TurnArrow(p, QRectF(5, 5, 22, 22), 110, 290, QColor(0, 120, 0)); break;
    case Icon::TurnB: TurnArrow(p, QRectF(10, 3, 12, 26), 200, 270, QColor(170, 0, 0)); break;
    case Icon::TurnC: TurnArrow(p, QRectF(3, 10, 26, 12), 110, 290, QColor(0, 0, 190)); break;
    case Icon::Axes:
        p.setPen(QPen(QColor(220, 0, 0), 2.5));
        p.drawLine(QPointF(6, 26), QPointF(28, 26));
        p.setPen(QPen(QColor(0, 170, 0), 2.5));
        p.drawLine(QPointF(6, 26), QPointF(6, 4));
        p.setPen(QPen(QColor(0, 0, 230), 2.5));
        p.drawLine(QPointF(6, 26), QPointF(20, 12));
        break;
    case Icon::Greys:
        p.fillRect(QRectF(3, 3, 26, 26), Qt::black);
        Star(p, {9, 10}, 2.5, QColor(250, 250, 250));
        Star(p, {21, 8}, 2, QColor(150, 150, 150));
        Star(p, {15, 18}, 2.5, QColor(200, 200, 200));
        Star(p, {24, 23}, 2, QColor(110, 110, 110));
        Star(p, {8, 24}, 1.6, QColor(170, 170, 170));
        break;
    case Icon::Names: {
        p.fillRect(QRectF(3, 3, 26, 26), Qt::black);
        Star(p, {8, 9}, 2.5, Qt::white);
        QFont font(QStringLiteral("DejaVu Sans"));
        // A size in pixels keeps the letters in proportion to the picture whatever the screen's
        // resolution.
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(6, 12, 22, 15), Qt::AlignCenter, QStringLiteral("Аб"));
        break;
    }
    case Icon::MouseTurn:
        Mouse(p);
        TurnArrow(p, QRectF(17, 6, 12, 12), 200, 270, QColor(0, 120, 0));
        break;
    case Icon::MouseMove:
        Mouse(p);
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPointF(19, 12), QPointF(29, 12));
        p.drawLine(QPointF(24, 7), QPointF(24, 17));
        break;
    case Icon::MouseZoom:
        Mouse(p);
        p.setPen(QPen(kInk, 2));
        // Mouse leaves its pale brush set; without this line the small lens would be filled.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(23, 11), 4.5, 4.5);
        p.drawLine(QPointF(26, 14.5), QPointF(29.5, 18));
        break;
    }
}

}  // namespace

gdi::Picture PictureOf(Icon icon)
{
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared first. An Icon without a case in Draw
    // would come out as this empty picture.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p, icon);
    p.end();
    return gdi::Picture(image);
}

}  // namespace planetarium
