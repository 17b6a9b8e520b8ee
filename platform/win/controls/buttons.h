#pragma once
// CommandButton, CheckBox and OptionButton. Click comes when the user clicks (or presses the
// button's key); setting Value from code raises nothing. Option buttons in one container are one
// group: choosing one clears the others. A check or option button in the graphical style
// (Style 1) looks like a command button with its picture and caption, pressed in while it is
// on, and takes a click anywhere on it.
#include "platform/gdi/picture.h"
#include "platform/win/controls/control.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace win {

// Style values of check and option buttons.
enum : int { vbButtonStandard = 0, vbButtonGraphical = 1 };

namespace detail {
// Paints a check or option button in the graphical style.
void PaintGraphical(QAbstractButton* button, const gdi::Picture& picture);
}  // namespace detail

// What check and option buttons share: the style and the graphical style's picture.
template <class Base>
class StyledButton : public Control<Base> {
public:
    using Control<Base>::Control;

    int Style() const { return style_; }
    // vbButtonStandard or vbButtonGraphical; anything else is error 380.
    void SetStyle(int style)
    {
        if (style != vbButtonStandard && style != vbButtonGraphical)
            vb::Raise(380);
        style_ = style;
        this->update();
    }
    const gdi::Picture& Picture() const { return picture_; }
    void SetPicture(const gdi::Picture& picture)
    {
        picture_ = picture;
        this->update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (style_ == vbButtonGraphical)
            detail::PaintGraphical(this, picture_);
        else
            Base::paintEvent(event);
    }
    bool hitButton(const QPoint& pos) const override
    {
        return style_ == vbButtonGraphical ? this->rect().contains(pos) : Base::hitButton(pos);
    }

private:
    int style_ = vbButtonStandard;
    gdi::Picture picture_;
};

// CheckBox values.
enum : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CommandButton : public Control<QPushButton> {
    Q_OBJECT
public:
    std::function<void()> OnClick;

    explicit CommandButton(QWidget* parent = nullptr);
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // The picture of a graphical button (Style 1), shown at its own size above the caption.
    const gdi::Picture& Picture() const { return picture_; }
    void SetPicture(const gdi::Picture& picture);

    // The room of the caption inside the bevel. A caption too wide for one line wraps at its
    // word breaks (spaces, hyphens) onto more lines, centred, as Windows buttons wrap theirs.
    QRect CaptionRect() const;
    static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    gdi::Picture picture_;
};

class CheckBox : public StyledButton<QCheckBox> {
    Q_OBJECT
public:
    std::function<void()> OnClick;

    explicit CheckBox(QWidget* parent = nullptr);
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // vbUnchecked, vbChecked or vbGrayed; anything else is error 380.
    int Value() const;
    void SetValue(int value);

protected:
    // A click checks a cleared or grey box and clears a checked one.
    void nextCheckState() override;
};

class OptionButton : public StyledButton<QRadioButton> {
    Q_OBJECT
public:
    std::function<void()> OnClick;

    explicit OptionButton(QWidget* parent = nullptr);
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    void SetValue(bool on);

};

}  // namespace win
