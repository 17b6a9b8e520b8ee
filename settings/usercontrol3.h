#pragma once
// UserControl3: an etched separator, a light line over a dark one across the whole width. The
// height follows the two lines' widths (30 twips with both 1 pixel wide), whatever height the
// container asks for; only the width follows the container. Inside it measures in pixels.
#include "platform/gdi/types.h"
#include "platform/vb/types.h"
#include "platform/win/controls/usercontrol.h"

class UserControl3 : public win::UserControl {
    Q_OBJECT
public:
    // A line control of the surface, from (X1, Y1) to (X2, Y2) in pixels; the end point is not
    // drawn.
    struct Line {
        vb::Single X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        gdi::COLORREF BorderColor = 0;
        vb::Integer BorderWidth = 1;
    };

    explicit UserControl3(QWidget* parent = nullptr);

    Line Line1{0, 0, 0, 0, gdi::RGB(224, 224, 224), 1};
    Line Line2{0, 1, 0, 1, gdi::RGB(128, 128, 128), 1};

protected:
    void UserControl_Resize() override;
    void paintEvent(QPaintEvent* event) override;

private:
    vb::Single FixedHeight() const { return vb::Single((Line1.BorderWidth + Line2.BorderWidth) * 15); }
};
