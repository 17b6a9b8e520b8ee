#pragma once
// What every control has, whichever widget shows it: its place in twips inside its container's
// client area (15 twips a pixel), Visible, Enabled, Tag, ToolTipText, the mouse pointer, colours,
// Refresh, ZOrder and hWnd. Control<QSlider> gives any Qt widget the same properties.
//
// Events are std::function members named On<Event> (OnClick, OnMouseDown, OnChange ...), one
// handler each as in VB, and every call goes through the top-level error handler: a vb::Error
// thrown by a handler is shown there and ends that handler instead of unwinding through Qt.
#include "platform/gdi/picture.h"
#include "platform/vb/error.h"
#include "platform/vb/types.h"
#include "platform/win/application.h"
#include "platform/win/handles.h"
#include "platform/win/twips.h"

#include <QWidget>
#include <optional>

class QLineEdit;
#include <utility>

namespace win {

// A control that holds others (picture box, frame): where its client area starts inside it.
class Container {
public:
    virtual ~Container() = default;
    virtual QPoint ClientOrigin() const = 0;
};

// The client origin of a container widget; (0, 0) for a form or any other widget.
QPoint ClientOrigin(const QWidget* container);

// MousePointer values.
enum : int {
    vbDefault = 0,
    vbArrow = 1,
    vbCrosshair = 2,
    vbIbeam = 3,
    vbIconPointer = 4,
    vbSizePointer = 5,
    vbSizeNESW = 6,
    vbSizeNS = 7,
    vbSizeNWSE = 8,
    vbSizeWE = 9,
    vbUpArrow = 10,
    vbHourglass = 11,
    vbNoDrop = 12,
    vbArrowHourglass = 13,
    vbArrowQuestion = 14,
    vbSizeAll = 15,
    vbCustom = 99,
};

// Calls an event handler through the top-level handler; nothing when none is set. False when the
// handler failed (the error was shown): the caller stops there.
template <class F, class... A>
bool RaiseEvent(const F& handler, A&&... args)
{
    if (!handler)
        return true;
    return RunGuarded([&] { handler(std::forward<A>(args)...); });
}

namespace detail {
QFont DefaultFont();  // MS Sans Serif 8.25, VB's default
void ApplyPointer(QWidget* widget, int pointer, const gdi::Picture& icon);
// Back and fore colour into the widget's palette; fill: the widget paints its background.
void ApplyColors(QWidget* widget, qint32 back, qint32 fore, bool fill);
}  // namespace detail

template <class Base>
class Control : public Base {
public:
    explicit Control(QWidget* parent = nullptr) : Base(parent) { this->setFont(detail::DefaultFont()); }

    vb::Single Left() const { return TwipsX(this->x() - origin().x()); }
    vb::Single Top() const { return TwipsY(this->y() - origin().y()); }
    vb::Single Width() const { return TwipsX(this->width()); }
    vb::Single Height() const { return TwipsY(this->height()); }
    void SetLeft(vb::Single twips) { Move(twips); }
    void SetTop(vb::Single twips) { Move(Left(), twips); }
    void SetWidth(vb::Single twips) { Move(Left(), Top(), twips); }
    void SetHeight(vb::Single twips) { Move(Left(), Top(), Width(), twips); }
    // VB's Move: the arguments left out keep their values. A negative size is error 380.
    void Move(vb::Single left, std::optional<vb::Single> top = {}, std::optional<vb::Single> width = {},
              std::optional<vb::Single> height = {})
    {
        const QRect r = RectFromTwips(left, top.value_or(Top()), width.value_or(Width()),
                                      height.value_or(Height()));
        if (r.width() < 0 || r.height() < 0)
            vb::Raise(380);
        this->setGeometry(r.translated(origin()));
        Placed();
    }

    // VB's Visible: the control's own flag, true until hidden, whatever its container shows.
    bool Visible() const
    {
        return !(this->isHidden() && this->testAttribute(Qt::WA_WState_ExplicitShowHide));
    }
    void SetVisible(bool visible) { this->setVisible(visible); }
    // The control's own flag, also while its container is disabled.
    bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool enabled) { this->setEnabled(enabled); }

    const QString& Tag() const { return tag_; }
    // Also kept as the widget's property "Tag", so that a container reads it from any control.
    void SetTag(const QString& tag)
    {
        tag_ = tag;
        this->setProperty("Tag", tag);
    }
    QString ToolTipText() const { return this->toolTip(); }
    void SetToolTipText(const QString& text) { this->setToolTip(text); }

    int MousePointer() const { return pointer_; }
    void SetMousePointer(int pointer)
    {
        pointer_ = pointer;
        detail::ApplyPointer(this, pointer_, icon_);
    }
    const gdi::Picture& MouseIcon() const { return icon_; }
    // The pointer shown while MousePointer is vbCustom (99).
    void SetMouseIcon(const gdi::Picture& icon)
    {
        icon_ = icon;
        detail::ApplyPointer(this, pointer_, icon_);
    }

    // Windows RGB values or system colours (platform/win/controls/colors.h).
    qint32 BackColor() const { return back_; }
    void SetBackColor(qint32 color)
    {
        back_ = color;
        ColorsChanged();
    }
    qint32 ForeColor() const { return fore_; }
    void SetForeColor(qint32 color)
    {
        fore_ = color;
        ColorsChanged();
    }

    // Repaints at once.
    virtual void Refresh() { this->repaint(); }
    // 0 brings the control in front of its siblings, 1 sends it behind them.
    void ZOrder(int position = 0) { position == 0 ? this->raise() : this->lower(); }
    qint32 hWnd() { return HandleOf(this); }

protected:
    // Sets the colours a kind of control starts with; call from the constructor.
    void InitColors(qint32 back, qint32 fore)
    {
        back_ = back;
        fore_ = fore;
        ColorsChanged();
    }
    virtual void ColorsChanged() { detail::ApplyColors(this, back_, fore_, fillBackground_); }
    void SetFillsBackground(bool fill) { fillBackground_ = fill; }
    // After Move and the other placement setters.
    virtual void Placed() {}

private:
    QPoint origin() const { return ClientOrigin(this->parentWidget()); }

    QString tag_;
    int pointer_ = vbDefault;
    gdi::Picture icon_;
    qint32 back_ = 0;
    qint32 fore_ = 0;
    bool fillBackground_ = false;
};

// Text set by code that is wider than its box shows from its start, as in a Windows text box,
// rather than its end (a fragment of a path or a number); text that fits keeps the caret at its
// end. boxWidth: the width of the control that holds the line.
void ShowTextFromStart(QLineEdit& edit, int boxWidth);

}  // namespace win
