#pragma once
// CommandButton, CheckBox and OptionButton. Click comes when the user clicks (or presses the
// button's key); setting Value from code raises nothing. Option buttons in one container are one
// group: choosing one clears the others.
#include "platform/gdi/picture.h"
#include "platform/win/controls/control.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace win {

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

class CheckBox : public Control<QCheckBox> {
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

class OptionButton : public Control<QRadioButton> {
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
