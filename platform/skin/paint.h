#pragma once
// Drawing of the caption bar, its buttons and the borders from a skin, on any painter. The
// widgets only hand their painter and state to these.
#include "platform/skin/skinfile.h"

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;

namespace skin {

enum class ButtonState { Normal, Hover, Pressed };

struct ButtonPlace {
    ButtonKind kind;
    QRect rect;
};

// The buttons of a bar of the given size, listed left to right, packed against its right edge.
QVector<ButtonPlace> PlaceButtons(const QSize& bar, const Skin& skin,
                                  const QVector<ButtonKind>& leftToRight);

struct CaptionLook {
    QString text;
    QPixmap icon;  // null: no icon
    bool active = true;
    QFont font;
    QVector<ButtonPlace> buttons;
    int hover = -1;    // index into buttons
    int pressed = -1;
};

// Where the caption text starts (after the icon, when there is one).
int TextLeft(const QRect& bar, const CaptionLook& look);
// Where it must end: before the first button, or the bar's right edge.
int TextRight(const QRect& bar, const CaptionLook& look);

void PaintCaption(QPainter& p, const QRect& bar, const Skin& skin, const CaptionLook& look);
void PaintButton(QPainter& p, const QRect& r, const Skin& skin, ButtonKind kind, ButtonState state);
void PaintBorder(QPainter& p, const QRect& r, const Skin& skin, BorderSide side);

}  // namespace skin
