// The scroll bar's mouse: a click on an arrow steps by SmallChange, a press on the track by
// LargeChange towards the press, and the thumb follows a drag between the buttons.
#include "settings/usercontrol2.h"

#include "platform/vb/convert.h"

#include <memory>

namespace {

// The child boxes measure in pixels; the control's arithmetic is in twips.
vb::Single Twips(vb::Single pixels) { return pixels * win::TwipsPerPixelX; }

}  // namespace

void UserControl2::ConnectMouse()
{
    // A click is a press and a release on the button, with any mouse button.
    const auto arrow = [this](win::PictureBox& box, int direction) {
        auto pressed = std::make_shared<bool>(false);
        box.OnMouseDown = [pressed](vb::Integer, vb::Integer, vb::Single, vb::Single) { *pressed = true; };
        box.OnMouseUp = [this, &box, pressed, direction](vb::Integer, vb::Integer, vb::Single X, vb::Single Y) {
            const bool inside = X >= 0 && Y >= 0 && X < box.width() && Y < box.height();
            const bool click = *pressed && inside;
            *pressed = false;
            if (click)
                Arrow_Click(direction);
        };
    };
    arrow(picUP, -1);
    arrow(picLeft, -1);
    arrow(picDN, 1);
    arrow(picRight, 1);
    picBG.OnMouseDown = [this](vb::Integer, vb::Integer, vb::Single X, vb::Single Y) {
        picBG_MouseDown(Twips(X), Twips(Y));
    };
    picTHUMB.OnMouseDown = [this](vb::Integer, vb::Integer, vb::Single X, vb::Single Y) {
        picTHUMB_MouseDown(Twips(X), Twips(Y));
    };
    picTHUMB.OnMouseMove = [this](vb::Integer, vb::Integer, vb::Single X, vb::Single Y) {
        picTHUMB_MouseMove(Twips(X), Twips(Y));
    };
    picTHUMB.OnMouseUp = [this](vb::Integer, vb::Integer, vb::Single, vb::Single) { picTHUMB_MouseUp(); };
}

void UserControl2::Arrow_Click(int direction) { SetValueClamped(double(Value_) + direction * double(SmallChange_)); }

void UserControl2::picBG_MouseDown(vb::Single X, vb::Single Y)
{
    const bool after = Vertical() ? Y > picTHUMB.Top() : X > picTHUMB.Left();
    SetValueClamped(double(Value_) + (after ? 1 : -1) * double(LargeChange_));
}

// The drag starts from the thumb's own place, so a pointer that does not carry the thumb to
// another place (a still press, a move across the bar) neither moves it nor changes Value.
void UserControl2::picTHUMB_MouseDown(vb::Single X, vb::Single Y)
{
    ThumbDragging = true;
    ThumbMoved = false;
    if (Vertical()) {
        DragY = vb::RoundToLong(Y);
        LastThumbPos = vb::RoundToLong(picTHUMB.Top());
    } else {
        DragX = vb::RoundToLong(X);
        LastThumbPos = vb::RoundToLong(picTHUMB.Left());
    }
}

void UserControl2::picTHUMB_MouseMove(vb::Single X, vb::Single Y)
{
    if (!ThumbDragging)
        return;
    const bool vertical = Vertical();
    const win::PictureBox& first = vertical ? picUP : picLeft;
    const win::PictureBox& second = vertical ? picDN : picRight;
    const vb::Long c = vertical ? vb::RoundToLong(first.Top() + first.Height())
                                : vb::RoundToLong(first.Left() + first.Width());
    const vb::Long d = vertical ? vb::RoundToLong(second.Top() - picTHUMB.Height())
                                : vb::RoundToLong(second.Left() - picTHUMB.Width());
    vb::Long a = vertical ? vb::RoundToLong(picTHUMB.Top() + Y - DragY)
                          : vb::RoundToLong(picTHUMB.Left() + X - DragX);
    if (a >= d)
        a = d;
    if (a <= c)
        a = c;
    if (a == LastThumbPos)
        return;
    if (vertical)
        picTHUMB.SetTop(a);
    else
        picTHUMB.SetLeft(a);
    // A track no longer than the thumb leaves no way to travel: Value stays at Min.
    const double at = vertical ? picTHUMB.Top() : picTHUMB.Left();
    Value_ = d > c ? vb::RoundToLong((at - c) / (d - c) * (double(Max_) - Min_) + Min_) : Min_;
    win::RaiseEvent(OnScroll);
    LastThumbPos = a;
    ThumbMoved = true;
}

void UserControl2::picTHUMB_MouseUp()
{
    ThumbDragging = false;
    if (ThumbMoved)
        win::RaiseEvent(OnChange);
}
