// The scroll bar's layout: the track over the whole control, the buttons at its ends (or just
// outside it while hidden) and the thumb between them at the place of Value.
#include "settings/usercontrol2.h"

#include "platform/vb/convert.h"

namespace {

constexpr vb::Single kAutoThickness = 315;  // twips across a newly placed bar

}  // namespace

void UserControl2::UserControl_Resize()
{
    if (FirstResize) {
        AutoLayout();
        UpdateButtons();
    }
    if (!picBG.Picture().IsEmpty() && AutoSize_)
        Move(Left(), Top(), picBG.Width(), picBG.Height());
    picBG.Move(0, 0, ScaleWidth(), ScaleHeight());
    const bool fits = Vertical() ? ThumbAlignment_ >= 0 && ThumbAlignment_ <= 2
                                 : ThumbAlignment_ >= 3 && ThumbAlignment_ <= 5;
    if (!fits)
        return;
    PlaceButtons();
    PlaceThumb();
}

void UserControl2::AutoLayout()
{
    FirstResize = false;
    Orientation_ = ScaleHeight() >= ScaleWidth() ? 1 : 0;
    picBG.Move(0, 0, ScaleWidth(), ScaleHeight());
    UpdateButtons();
    if (Vertical()) {
        ThumbAlignment_ = 1;
        SetWidth(kAutoThickness);
    } else {
        ThumbAlignment_ = 4;
        SetHeight(kAutoThickness);
    }
}

void UserControl2::UpdateButtons()
{
    for (win::PictureBox* box : {&picLeft, &picRight, &picUP, &picDN})
        box->SetVisible(false);
    picTHUMB.SetVisible(true);
    if (!ButtonsVisible_)
        return;
    (Vertical() ? picUP : picLeft).SetVisible(true);
    (Vertical() ? picDN : picRight).SetVisible(true);
}

// Where a box of this size lies across the bar, or nothing for an alignment of the other
// orientation. The vertical bar's centre is halved in whole twips, the horizontal one's is not.
std::optional<vb::Single> UserControl2::Across(vb::Single extent, vb::Single size) const
{
    const vb::Long side = Vertical() ? ThumbAlignment_ : ThumbAlignment_ - 3;
    switch (side) {
    case 0: return vb::Single(0);
    case 1: return Vertical() ? vb::Single(vb::RoundToLong(extent - size) / 2) : (extent - size) / 2;
    case 2: return extent - size;
    default: return std::nullopt;
    }
}

void UserControl2::PlaceButtons()
{
    const vb::Single W = ScaleWidth(), H = ScaleHeight();
    const bool shown = ButtonsVisible_;
    if (Vertical()) {
        picUP.Move(Across(W, picUP.Width()).value_or(picUP.Left()), shown ? 0 : -picUP.Height());
        picDN.Move(Across(W, picDN.Width()).value_or(picDN.Left()), shown ? H - picDN.Height() : H);
    } else {
        picLeft.Move(shown ? 0 : -picLeft.Width(), Across(H, picLeft.Height()).value_or(picLeft.Top()));
        picRight.Move(shown ? W - picRight.Width() : W, Across(H, picRight.Height()).value_or(picRight.Top()));
    }
}

void UserControl2::PlaceThumb()
{
    const double share = (double(Value_) - Min_) / (double(Max_) - Min_);
    const bool shown = ButtonsVisible_;
    if (Vertical()) {
        const double s = shown ? picUP.Height() : 0;
        const double e = (shown ? picDN.Top() : ScaleHeight()) - picTHUMB.Height();
        const vb::Single left = Across(ScaleWidth(), picTHUMB.Width()).value_or(picTHUMB.Left());
        picTHUMB.Move(left, vb::Single(s + share * (e - s)));
    } else {
        const double s = shown ? picLeft.Width() : 0;
        const double e = (shown ? picRight.Left() : ScaleWidth()) - picTHUMB.Width();
        const vb::Single top = Across(ScaleHeight(), picTHUMB.Height()).value_or(picTHUMB.Top());
        picTHUMB.Move(vb::Single(s + share * (e - s)), top);
    }
}
