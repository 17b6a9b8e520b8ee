#include "platform/win/controls/shape.h"

#include "platform/vb/error.h"
#include "platform/win/controls/colors.h"

#include <QPainter>
#include <algorithm>

namespace win {

Shape::Shape(QWidget* parent) : Control<QWidget>(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    InitColors(vbWindowBackground, 0);
}

void Shape::SetKind(int kind)
{
    if (kind < 0 || kind > 5)
        vb::Raise(380);
    kind_ = kind;
    update();
}

void Shape::SetBorderColor(gdi::COLORREF color)
{
    borderColor_ = color & 0xFFFFFF;
    update();
}

void Shape::SetBorderWidth(int width)
{
    if (width < 1)
        vb::Raise(380);
    borderWidth_ = width;
    update();
}

void Shape::SetFillStyle(int style)
{
    if (style < 0 || style > 1)
        vb::Raise(380);
    fillStyle_ = style;
    update();
}

void Shape::SetFillColor(gdi::COLORREF color)
{
    fillColor_ = color & 0xFFFFFF;
    update();
}

void Shape::SetBorderStyle(int style)
{
    if (style < 0 || style > 1)
        vb::Raise(380);
    borderStyle_ = style;
    update();
}

void Shape::SetBackStyle(int style)
{
    if (style < 0 || style > 1)
        vb::Raise(380);
    backStyle_ = style;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QRectF box = QRectF(rect());
    if (kind_ == 1 || kind_ == 3 || kind_ == 5) {
        const double side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    // The pen lies inside the control's edge, as VB draws it.
    const double half = borderStyle_ == 0 ? 0 : borderWidth_ / 2.0;
    box.adjust(half, half, -half, -half);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, kind_ >= 2);
    if (borderStyle_ == 0)
        p.setPen(Qt::NoPen);
    else
        p.setPen(QPen(QColor(gdi::GetRValue(borderColor_), gdi::GetGValue(borderColor_), gdi::GetBValue(borderColor_)),
                      borderWidth_));
    if (fillStyle_ == 0)
        p.setBrush(QColor(gdi::GetRValue(fillColor_), gdi::GetGValue(fillColor_), gdi::GetBValue(fillColor_)));
    else
        p.setBrush(backStyle_ == 1 ? QBrush(ToQColor(BackColor())) : QBrush(Qt::NoBrush));
    const double radius = std::min(box.width(), box.height()) / 8;
    switch (kind_) {
    case 2:
    case 3:
        p.drawEllipse(box);
        break;
    case 4:
    case 5:
        p.drawRoundedRect(box, radius, radius);
        break;
    default:
        p.drawRect(box);
    }
}

}  // namespace win
