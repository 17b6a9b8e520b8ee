#pragma once
// UserControl2: a scroll bar drawn from pictures. The track picBG fills the control and holds two
// arrow buttons and a thumb, each a picture box whose picture the host can replace. Value runs
// from Min to Max; the arrows step it by SmallChange, a press on the track by LargeChange, and the
// thumb can be dragged. The bar lies horizontally (Orientation 0) or vertically (1) and aligns the
// thumb and buttons across it: vertical 0 left, 1 centre, 2 right; horizontal 3 top, 4 centre,
// 5 bottom. Places and sizes are in twips.
//
// A host places a new control with no saved properties; a window that keeps the control's
// properties hands them to the constructor, and the control then never lays itself out anew.
#include "platform/gdi/picture.h"
#include "platform/vb/types.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/controls/propertybag.h"
#include "platform/win/controls/usercontrol.h"

#include <functional>
#include <optional>

class UserControl2 : public win::UserControl {
    Q_OBJECT
public:
    // nullopt is no picture object; an empty gdi::Picture is a picture with handle 0.
    using PictureArg = std::optional<gdi::Picture>;

    // After every call of the value setter, also when the value stays; and at the release of a
    // thumb drag that moved it.
    std::function<void()> OnChange;
    // At every step of a thumb drag that moves the thumb.
    std::function<void()> OnScroll;

    explicit UserControl2(QWidget* parent = nullptr, const win::PropertyBag* saved = nullptr);

    win::PictureBox picBG{this};  // the track
    win::PictureBox picLeft{&picBG};
    win::PictureBox picRight{&picBG};
    win::PictureBox picUP{&picBG};
    win::PictureBox picDN{&picBG};
    win::PictureBox picTHUMB{&picBG};

    bool AutoSize() const { return AutoSize_; }
    void SetAutoSize(bool vData);
    bool ButtonsVisible() const { return ButtonsVisible_; }
    void SetButtonsVisible(bool vData);
    // Clamped into Min..Max; raises Change.
    vb::Long Value() const { return Value_; }
    void SetValue(vb::Long nVal) { SetValueClamped(nVal); }
    // 1 to 32767; any other step is refused with a message and becomes 1.
    vb::Long SmallChange() const { return SmallChange_; }
    void SetSmallChange(vb::Long nVal);
    vb::Long LargeChange() const { return LargeChange_; }
    void SetLargeChange(vb::Long nVal);
    vb::Long ThumbAlignment() const { return ThumbAlignment_; }
    void SetThumbAlignment(vb::Long nwAlign);
    // The track's back colour.
    qint32 BackColor() const { return picBG.BackColor(); }
    void SetBackColor(qint32 nwColor);
    vb::Long Orientation() const { return Orientation_; }
    void SetOrientation(vb::Long nwOrientation);
    // Min below Max, no more than 2147483647 apart: anything else is refused with a message.
    vb::Long Min() const { return Min_; }
    void SetMin(vb::Long vData);
    vb::Long Max() const { return Max_; }
    void SetMax(vb::Long vData);

    const gdi::Picture& PictureBackground() const { return picBG.Picture(); }
    void SetPictureBackground(const PictureArg& nwPic);
    const gdi::Picture& PictureThumb() const { return picTHUMB.Picture(); }
    void SetPictureThumb(const PictureArg& nwPic) { SetButtonPicture(picTHUMB, nwPic, false); }
    const gdi::Picture& PictureUp() const { return picUP.Picture(); }
    void SetPictureUp(const PictureArg& nwPic) { SetButtonPicture(picUP, nwPic, false); }
    const gdi::Picture& PictureDown() const { return picDN.Picture(); }
    void SetPictureDown(const PictureArg& nwPic) { SetButtonPicture(picDN, nwPic, true); }
    const gdi::Picture& PictureLeft() const { return picLeft.Picture(); }
    void SetPictureLeft(const PictureArg& nwPic) { SetButtonPicture(picLeft, nwPic, true); }
    const gdi::Picture& PictureRight() const { return picRight.Picture(); }
    void SetPictureRight(const PictureArg& nwPic) { SetButtonPicture(picRight, nwPic, false); }

    // The properties a host keeps, those at their loading defaults left out.
    void WriteProperties(win::PropertyBag& PropBag) const;

protected:
    void UserControl_Resize() override;

private:
    bool Vertical() const { return Orientation_ == 1; }
    void InitProperties();
    void ReadProperties(const win::PropertyBag& PropBag);
    void ConnectMouse();

    void SetValueClamped(double nVal);
    void SetStep(vb::Long& step, vb::Long nVal);
    void FitAlignment();
    void SetButtonPicture(win::PictureBox& box, const PictureArg& nwPic, bool collapses);
    void AutoLayout();
    void UpdateButtons();
    void PlaceButtons();
    void PlaceThumb();
    std::optional<vb::Single> Across(vb::Single extent, vb::Single size) const;

    void Arrow_Click(int direction);
    void picBG_MouseDown(vb::Single X, vb::Single Y);
    void picTHUMB_MouseDown(vb::Single X, vb::Single Y);
    void picTHUMB_MouseMove(vb::Single X, vb::Single Y);
    void picTHUMB_MouseUp();

    vb::Long DragX = 0;
    vb::Long DragY = 0;
    bool ThumbDragging = false;
    vb::Long LastThumbPos = 0;
    bool ThumbMoved = false;
    vb::Long Min_ = 0;
    vb::Long Max_ = 32767;
    vb::Long Orientation_ = 0;
    vb::Long Value_ = 0;
    vb::Long ThumbAlignment_ = 0;
    vb::Long SmallChange_ = 1;
    vb::Long LargeChange_ = 10;
    bool AutoSize_ = false;
    bool ButtonsVisible_ = true;
    bool FirstResize = false;
};
