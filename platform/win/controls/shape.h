#pragma once
// Shape: an outline in BorderColor and BorderWidth pixels (none with BorderStyle 0), over what lies
// behind it (BackStyle 0) or filled with BackColor (BackStyle 1). Kinds: 0 rectangle, 1 square,
// 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square; the square kinds take the shorter side
// and sit in the middle. It takes no mouse input. With FillStyle 0 (solid; 1, transparent, is the
// default) the inside is filled with FillColor, over the back colour.
#include "platform/gdi/types.h"
#include "platform/win/controls/control.h"

namespace win {

class Shape : public Control<QWidget> {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);

    int Kind() const { return kind_; }
    void SetKind(int kind);  // VB's Shape property; outside 0..5 is error 380
    gdi::COLORREF BorderColor() const { return borderColor_; }
    void SetBorderColor(gdi::COLORREF color);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);  // 1 and more, else error 380
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int style);  // 0 solid or 1 transparent, else error 380
    gdi::COLORREF FillColor() const { return fillColor_; }
    void SetFillColor(gdi::COLORREF color);
    // 0 transparent, 1 solid; else error 380.
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);
    // 0 transparent, 1 opaque (filled with BackColor); else error 380.
    int BackStyle() const { return backStyle_; }
    void SetBackStyle(int style);

protected:
    void ColorsChanged() override { update(); }
    void paintEvent(QPaintEvent* event) override;

private:
    int kind_ = 0;
    gdi::COLORREF borderColor_ = 0;
    int borderWidth_ = 1;
    int fillStyle_ = 1;
    gdi::COLORREF fillColor_ = 0;
    int borderStyle_ = 1;
    int backStyle_ = 0;
};

}  // namespace win
