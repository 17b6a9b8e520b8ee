#pragma once
// UserControl: the surface of a control of the program's own. Its Resize comes at its first
// placement and at every later change of its size, also while it is hidden (Qt holds a hidden
// widget's resize events back until it is shown, VB does not). The client extent is in twips.
#include "platform/win/controls/control.h"

#include <optional>

namespace win {

class UserControl : public Control<QWidget> {
    Q_OBJECT
public:
    explicit UserControl(QWidget* parent = nullptr) : Control<QWidget>(parent) {}

    vb::Single ScaleWidth() const { return TwipsX(width()); }
    vb::Single ScaleHeight() const { return TwipsY(height()); }

protected:
    virtual void UserControl_Resize() {}
    void Placed() override { sizeMaybeChanged(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    void sizeMaybeChanged();
    std::optional<QSize> laidOut_;
};

}  // namespace win
