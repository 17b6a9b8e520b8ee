#include "platform/flash/painter.h"

#include <QAbstractTextDocumentLayout>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextDocument>

namespace flash {
namespace {

QBrush BrushOf(const Paint& paint, const QRectF& bounds)
{
    switch (paint.kind) {
    case Paint::None:
        return Qt::NoBrush;
    case Paint::Solid:
        return paint.color;
    case Paint::Vertical: {
        QLinearGradient g(bounds.topLeft(), bounds.bottomLeft());
        g.setStops(paint.stops);
        return g;
    }
    case Paint::Horizontal: {
        QLinearGradient g(bounds.topLeft(), bounds.topRight());
        g.setStops(paint.stops);
        return g;
    }
    case Paint::Radial: {
        QRadialGradient g(bounds.center(), std::max(bounds.width(), bounds.height()) / 2);
        g.setStops(paint.stops);
        return g;
    }
    }
    return Qt::NoBrush;
}

QPen PenOf(const DrawItem& d)
{
    if (!d.pen.isValid())
        return Qt::NoPen;
    QPen pen(d.pen, d.penWidth, d.dash, d.cap, Qt::RoundJoin);
    return pen;
}

void PaintItem(QPainter& p, const DrawItem& d, const MovieDef& movie, int depth, int& budget)
{
    if (budget <= 0)
        return;
    --budget;
    switch (d.kind) {
    case DrawItem::Rect:
        p.setPen(PenOf(d));
        p.setBrush(BrushOf(d.fill, d.box));
        if (d.radius > 0)
            p.drawRoundedRect(d.box, d.radius, d.radius);
        else
            p.drawRect(d.box);
        break;
    case DrawItem::Ellipse:
        p.setPen(PenOf(d));
        p.setBrush(BrushOf(d.fill, d.box));
        p.drawEllipse(d.box);
        break;
    case DrawItem::Line:
        p.setPen(PenOf(d));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(d.points);
        break;
    case DrawItem::Polygon:
        p.setPen(PenOf(d));
        p.setBrush(BrushOf(d.fill, d.points.boundingRect()));
        p.drawPolygon(d.points);
        break;
    case DrawItem::Arc:
        p.setPen(PenOf(d));
        p.setBrush(Qt::NoBrush);
        p.drawArc(d.box, int(d.startAngle * 16), int(d.spanAngle * 16));
        break;
    case DrawItem::Text:
        PaintText(p, d.box, d.text, d.style, false);
        break;
    case DrawItem::Picture:
        p.drawImage(d.box, d.picture);
        break;
    case DrawItem::Use:
        // The reader refuses circles and deep nesting; the bounds here guard against a
        // hand-made MovieDef.
        if (depth > kMaxSymbolDepth || d.symbol < 0 || d.symbol >= int(movie.symbols.size()))
            break;
        p.save();
        p.translate(d.at);
        for (const DrawItem& inner : movie.symbols[d.symbol])
            PaintItem(p, inner, movie, depth + 1, budget);
        p.restore();
        break;
    }
}

}  // namespace

QFont FontOf(const TextStyle& style)
{
    QFont f(style.family);
    f.setPixelSize(std::max(1, qRound(style.px)));
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Set outright: a painter fills what a font leaves unset from the widget's font, and the
    // windows' fonts are aliased as on Windows, which would blur a movie's small texts.
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void PaintItems(QPainter& p, const DrawList& items, const MovieDef& movie)
{
    int budget = kMaxPaintItems;
    for (const DrawItem& d : items)
        PaintItem(p, d, movie, 0, budget);
}

void PaintText(QPainter& p, const QRectF& box, const QString& text, const TextStyle& style,
               bool html)
{
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    if (!html) {
        p.setFont(FontOf(style));
        p.setPen(style.color);
        p.drawText(box, int(style.align) | (style.wrap ? Qt::TextWordWrap : 0), text);
        p.restore();
        return;
    }
    QTextDocument doc;
    doc.setDefaultFont(FontOf(style));
    doc.setDocumentMargin(0);
    QTextOption option;
    option.setAlignment(style.align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(style.wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    doc.setDefaultTextOption(option);
    doc.setTextWidth(box.width());
    doc.setHtml(text);
    double top = box.top();
    const double h = doc.size().height();
    if (style.align & Qt::AlignVCenter)
        top += (box.height() - h) / 2;
    else if (style.align & Qt::AlignBottom)
        top += box.height() - h;
    p.translate(box.left(), top);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, style.color);
    doc.documentLayout()->draw(&p, ctx);
    p.restore();
}

}  // namespace flash
