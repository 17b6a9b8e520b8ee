#include "platform/skin/paint.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace skin {

QVector<ButtonPlace> PlaceButtons(const QSize& bar, const Skin& skin,
                                  const QVector<ButtonKind>& leftToRight)
{
    const int h = std::min(skin.buttonHeight, std::max(1, bar.height() - 2));
    const int w = skin.buttonWidth;
    const int top = (bar.height() - h) / 2;
    QVector<ButtonPlace> places(leftToRight.size());
    int right = bar.width() - skin.buttonMargin;
    for (qsizetype i = leftToRight.size() - 1; i >= 0; --i) {
        places[i] = {leftToRight[i], QRect(right - w, top, w, h)};
        right -= w + skin.buttonSpacing;
    }
    return places;
}

namespace {

constexpr int kIconGap = 4;

int IconSize(const QRect& bar) { return std::min(16, std::max(8, bar.height() - 8)); }

void FillBar(QPainter& p, const QRect& bar, const Skin& skin, bool active)
{
    const QImage& picture = active || skin.inactiveCaptionPicture.isNull()
                                ? skin.captionPicture
                                : skin.inactiveCaptionPicture;
    if (!picture.isNull()) {
        p.drawImage(bar, picture);
        if (!active && skin.inactiveCaptionPicture.isNull())
            p.fillRect(bar, QColor(128, 128, 128, 110));  // grey the only picture there is
        return;
    }
    QLinearGradient g(bar.topLeft(), bar.topRight());
    g.setColorAt(0, active ? skin.activeFrom : skin.inactiveFrom);
    g.setColorAt(1, active ? skin.activeTo : skin.inactiveTo);
    p.fillRect(bar, g);
    if (skin.gloss > 0) {
        const int alpha = skin.gloss * 16 / 10;
        QLinearGradient sheen(bar.topLeft(), QPoint(bar.left(), bar.center().y()));
        sheen.setColorAt(0, QColor(255, 255, 255, std::min(255, alpha)));
        sheen.setColorAt(1, QColor(255, 255, 255, alpha / 4));
        p.fillRect(QRect(bar.left(), bar.top(), bar.width(), bar.height() / 2), sheen);
    }
    p.fillRect(QRect(bar.left(), bar.bottom(), bar.width(), 1),
               (active ? skin.activeFrom : skin.inactiveFrom).darker(150));
}

QColor FaceOf(const Skin& skin, ButtonKind kind, ButtonState state)
{
    if (kind == ButtonKind::Close && skin.closeFace.isValid()) {
        switch (state) {
        case ButtonState::Normal: return skin.closeFace;
        case ButtonState::Hover: return skin.closeFace.lighter(120);
        case ButtonState::Pressed: return skin.closeFace.darker(125);
        }
    }
    switch (state) {
    case ButtonState::Normal: return skin.buttonFace;
    case ButtonState::Hover: return skin.buttonHover;
    case ButtonState::Pressed: return skin.buttonPressed;
    }
    return skin.buttonFace;
}

void PaintGlyph(QPainter& p, const QRectF& r, const QColor& color, ButtonKind kind)
{
    const qreal g = std::max<qreal>(5, std::min(r.width(), r.height()) * 0.55);
    const QRectF box(r.center().x() - g / 2, r.center().y() - g / 2, g, g);
    const qreal pen = std::max<qreal>(1.4, g / 5);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    QPen line(color, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    switch (kind) {
    case ButtonKind::Close:
        line.setCapStyle(Qt::RoundCap);
        p.setPen(line);
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
        break;
    case ButtonKind::Maximize:
        p.setPen(QPen(color, 1));
        p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        p.fillRect(QRectF(box.left(), box.top(), box.width(), std::max<qreal>(2, g / 4)), color);
        break;
    case ButtonKind::Restore: {
        const qreal s = g * 0.72;
        const QRectF back(box.right() - s, box.top(), s, s);
        const QRectF front(box.left(), box.bottom() - s, s, s);
        p.setPen(QPen(color, 1));
        p.drawRect(back.adjusted(0.5, 0.5, -0.5, -0.5));
        p.fillRect(QRectF(back.left(), back.top(), back.width(), 2), color);
        p.fillRect(front, p.background());  // the front window hides the back one
        p.drawRect(front.adjusted(0.5, 0.5, -0.5, -0.5));
        p.fillRect(QRectF(front.left(), front.top(), front.width(), 2), color);
        break;
    }
    case ButtonKind::Minimize:
        p.fillRect(QRectF(box.left() + box.width() * 0.1, box.bottom() - std::max<qreal>(2, g / 5), box.width() * 0.8,
                          std::max<qreal>(2, g / 5)),
                   color);
        break;
    case ButtonKind::Pin:
    case ButtonKind::Pinned: {
        // A push-pin: a round head and a needle; pinned, it stands straight and filled.
        const bool in = kind == ButtonKind::Pinned;
        p.save();
        p.translate(box.center());
        if (!in)
            p.rotate(45);
        const qreal head = g * 0.42;
        p.setPen(QPen(color, std::max<qreal>(1.2, g / 7), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, head * 0.2), QPointF(0, g * 0.55));
        p.setBrush(in ? QBrush(color) : Qt::NoBrush);
        p.drawEllipse(QPointF(0, -g * 0.18), head / 1.4, head / 1.4);
        p.drawLine(QPointF(-head, head * 0.2), QPointF(head, head * 0.2));
        p.restore();
        break;
    }
    }
}

}  // namespace

int TextLeft(const QRect& bar, const CaptionLook& look)
{
    return look.icon.isNull() ? bar.left() + 5 : bar.left() + 5 + IconSize(bar) + kIconGap;
}

void PaintButton(QPainter& p, const QRect& r, const Skin& skin, ButtonKind kind, ButtonState state)
{
    p.save();
    const QImage& picture = skin.ButtonPicture(kind);
    if (!picture.isNull()) {
        p.drawImage(r, picture);
        if (state == ButtonState::Hover)
            p.fillRect(r, QColor(255, 255, 255, 60));
        else if (state == ButtonState::Pressed)
            p.fillRect(r, QColor(0, 0, 0, 60));
        p.restore();
        return;
    }
    const QColor face = FaceOf(skin, kind, state);
    const bool pressed = state == ButtonState::Pressed;
    if (skin.roundButtons) {
        p.setRenderHint(QPainter::Antialiasing, true);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, pressed ? face : face.lighter(125));
        g.setColorAt(1, pressed ? face.lighter(115) : face.darker(110));
        p.setPen(QPen(skin.buttonShadow, 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    } else {
        p.fillRect(r, face);
        const QColor tl = pressed ? skin.buttonShadow : skin.buttonLight;
        const QColor br = pressed ? skin.buttonLight : skin.buttonShadow;
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), tl);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), tl);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), br);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), br);
    }
    p.setBackground(face);
    const QRectF inner = QRectF(r).translated(pressed ? 1 : 0, pressed ? 1 : 0);
    PaintGlyph(p, inner, skin.glyph, kind);
    p.restore();
}

int TextRight(const QRect& bar, const CaptionLook& look)
{
    return look.buttons.isEmpty() ? bar.right() - 4 : look.buttons.front().rect.left() - 4;
}

void PaintCaption(QPainter& p, const QRect& bar, const Skin& skin, const CaptionLook& look)
{
    p.save();
    FillBar(p, bar, skin, look.active);
    if (!look.icon.isNull()) {
        const int s = IconSize(bar);
        p.drawPixmap(QRect(bar.left() + 5, bar.top() + (bar.height() - s) / 2, s, s), look.icon);
    }
    const int textRight = TextRight(bar, look);
    int left = TextLeft(bar, look);
    if (textRight > left && !look.text.isEmpty()) {
        p.setFont(look.font);
        const QFontMetrics fm(look.font);
        const QString text = fm.elidedText(look.text, Qt::ElideRight, textRight - left);
        if (skin.textCentered)
            left = std::max(left, bar.left() + (bar.width() - fm.horizontalAdvance(text)) / 2);
        const QRect area(left, bar.top(), textRight - left, bar.height());
        if (skin.textShadow.isValid()) {
            p.setPen(skin.textShadow);
            p.drawText(area.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        p.setPen(look.active ? skin.textColor : skin.inactiveTextColor);
        p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    for (int i = 0; i < look.buttons.size(); ++i) {
        const ButtonState state = i == look.pressed ? ButtonState::Pressed
                                  : i == look.hover ? ButtonState::Hover
                                                    : ButtonState::Normal;
        PaintButton(p, look.buttons[i].rect.translated(bar.topLeft()), skin, look.buttons[i].kind, state);
    }
    p.restore();
}

void PaintBorder(QPainter& p, const QRect& r, const Skin& skin, BorderSide side)
{
    p.save();
    const QImage& picture = skin.BorderPicture(side);
    if (!picture.isNull()) {
        p.drawImage(r, picture);
        p.restore();
        return;
    }
    p.fillRect(r, skin.borderColor);
    const bool across = side != BorderSide::Bottom;
    const int thick = across ? r.width() : r.height();
    if (thick >= 3) {
        // A raised frame round the window: light outside on the left, dark outside on the right
        // and bottom; the inner edge the other way round, so the client looks set in.
        auto column = [&](int x, const QColor& c) { p.fillRect(QRect(x, r.top(), 1, r.height()), c); };
        auto row = [&](int y, const QColor& c) { p.fillRect(QRect(r.left(), y, r.width(), 1), c); };
        switch (side) {
        case BorderSide::Left:
            column(r.left(), skin.borderLight);
            column(r.right(), skin.borderDark);
            break;
        case BorderSide::Right:
            column(r.right(), skin.borderDark);
            column(r.left(), skin.borderLight);
            break;
        case BorderSide::Bottom:
            row(r.bottom(), skin.borderDark);
            row(r.top(), skin.borderLight);
            break;
        }
    }
    p.restore();
}

}  // namespace skin
