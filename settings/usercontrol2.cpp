#include "settings/usercontrol2.h"

#include "platform/vb/format.h"
#include "platform/win/msgbox.h"
#include "settings/usercontrol2_pictures.h"

#include <algorithm>

namespace {

constexpr double kWidestRange = 2147483647.0;

void ShowError(const QString& text) { win::MsgBox(text, win::vbOKOnly | win::vbCritical, QStringLiteral("Error")); }

QString DifferenceMessage()
{
    return QStringLiteral("Invalid property value. Difference between Min and Max values cannot exceed ");
}

void Hide(std::initializer_list<win::PictureBox*> boxes)
{
    for (win::PictureBox* box : boxes)
        box->SetVisible(false);
}

void SetSize(win::PictureBox& box, vb::Single width, vb::Single height)
{
    box.Move(box.Left(), box.Top(), width, height);
}

}  // namespace

UserControl2::UserControl2(QWidget* parent, const win::PropertyBag* saved) : win::UserControl(parent)
{
    using usercontrol2::Arrow;
    const struct {
        win::PictureBox* box;
        qint32 back;
        gdi::Picture picture;
    } boxes[] = {
        {&picBG, 0xE0E0E0, {}},
        {&picLeft, 0xFF8080, usercontrol2::ArrowPicture(Arrow::Left)},
        {&picRight, 0xFF8080, usercontrol2::ArrowPicture(Arrow::Right)},
        {&picUP, 0x808080, usercontrol2::ArrowPicture(Arrow::Up)},
        {&picDN, 0x808080, usercontrol2::ArrowPicture(Arrow::Down)},
        {&picTHUMB, 0x000000, usercontrol2::ThumbPicture()},
    };
    for (const auto& b : boxes) {
        b.box->SetBorderStyle(0);
        b.box->SetAutoSize(true);
        b.box->SetBackColor(b.back);
        b.box->SetPicture(b.picture);
    }
    ConnectMouse();
    if (saved)
        ReadProperties(*saved);
    else
        InitProperties();
}

void UserControl2::SetAutoSize(bool vData)
{
    AutoSize_ = vData;
    picBG.SetAutoSize(vData);
    UserControl_Resize();
}

void UserControl2::SetButtonsVisible(bool vData)
{
    ButtonsVisible_ = vData;
    Hide({&picLeft, &picRight, &picUP, &picDN});
    (Vertical() ? picUP : picLeft).SetVisible(vData);
    (Vertical() ? picDN : picRight).SetVisible(vData);
    UserControl_Resize();
}

// Steps beyond the 32-bit range come here as well and end at Min or Max.
void UserControl2::SetValueClamped(double nVal)
{
    if (nVal < Min_)
        Value_ = Min_;
    else if (nVal > Max_)
        Value_ = Max_;
    else
        Value_ = static_cast<vb::Long>(nVal);
    PlaceThumb();
    win::RaiseEvent(OnChange);
}

void UserControl2::SetStep(vb::Long& step, vb::Long nVal)
{
    if (nVal < 1 || nVal > 32767) {
        ShowError(QStringLiteral("Invalid property value"));
        step = 1;
        return;
    }
    step = nVal;
}

void UserControl2::SetSmallChange(vb::Long nVal) { SetStep(SmallChange_, nVal); }

void UserControl2::SetLargeChange(vb::Long nVal) { SetStep(LargeChange_, nVal); }

void UserControl2::SetThumbAlignment(vb::Long nwAlign)
{
    ThumbAlignment_ = nwAlign;
    FitAlignment();
    UserControl_Resize();
}

void UserControl2::SetBackColor(qint32 nwColor)
{
    picBG.SetBackColor(nwColor);
    UserControl_Resize();
}

void UserControl2::SetOrientation(vb::Long nwOrientation)
{
    Orientation_ = nwOrientation;
    FitAlignment();
    const bool vertical = Vertical();
    picUP.SetVisible(vertical);
    picDN.SetVisible(vertical);
    picLeft.SetVisible(!vertical);
    picRight.SetVisible(!vertical);
    UserControl_Resize();
}

void UserControl2::SetMin(vb::Long vData)
{
    if (vData >= Max_) {
        ShowError(QStringLiteral("Invalid property value. Max property must be larger than Min property."));
        return;
    }
    if (double(Max_) - vData > kWidestRange) {
        ShowError(DifferenceMessage() + vb::Format(kWidestRange, QStringLiteral("#,###,###,###")));
        return;
    }
    Min_ = vData;
    SetValueClamped(Value_ < Min_ ? Min_ : Value_);
    UserControl_Resize();
}

void UserControl2::SetMax(vb::Long vData)
{
    if (vData <= Min_) {
        ShowError(QStringLiteral("Invalid property value. Max property must be larger than Min property."));
        return;
    }
    if (double(vData) - Min_ > kWidestRange) {
        ShowError(DifferenceMessage() + QString::number(qint64(kWidestRange)));
        return;
    }
    Max_ = vData;
    SetValueClamped(Max_ < Value_ ? Max_ : Value_);
    UserControl_Resize();
}

// A vertical bar takes the vertical alignment of the same side, a horizontal one the reverse;
// numbers of neither kind stay as they are.
void UserControl2::FitAlignment()
{
    if (Vertical() && ThumbAlignment_ >= 3 && ThumbAlignment_ <= 5)
        ThumbAlignment_ -= 3;
    else if (!Vertical() && ThumbAlignment_ >= 0 && ThumbAlignment_ <= 2)
        ThumbAlignment_ += 3;
}

void UserControl2::SetPictureBackground(const PictureArg& nwPic)
{
    if (!nwPic) {
        picBG.SetPicture({});
    } else if (!nwPic->IsEmpty()) {
        picBG.SetPicture(*nwPic);
        SetSize(picBG, win::TwipsX(nwPic->Width()), win::TwipsY(nwPic->Height()));
        Move(Left(), Top(), picBG.Width(), picBG.Height());
    } else {
        SetSize(picBG, ScaleWidth(), ScaleHeight());
    }
    UpdateButtons();
}

// A box that takes the picture sizes itself to it; without a picture object the left and down
// buttons collapse, the others keep their size.
void UserControl2::SetButtonPicture(win::PictureBox& box, const PictureArg& nwPic, bool collapses)
{
    if (!nwPic) {
        box.SetPicture({});
        if (collapses)
            SetSize(box, 0, 0);
    } else if (!nwPic->IsEmpty()) {
        box.SetPicture(*nwPic);
    } else {
        const vb::Single side = std::min(ScaleWidth(), ScaleHeight());
        SetSize(box, side, side);
    }
    UpdateButtons();
}
