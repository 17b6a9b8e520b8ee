#include "platform/win/controls/buttons.h"

#include "platform/vb/error.h"
#include "platform/win/controls/colors.h"

#include <QIcon>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace win {

CommandButton::CommandButton(QWidget* parent) : CommandButton(QString(), parent) {}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : Control<QPushButton>(parent)
{
    setText(caption);
    setAutoDefault(false);
    InitColors(vbButtonFace, vbButtonText);
    connect(this, &QAbstractButton::clicked, this, [this] { RaiseEvent(OnClick); });
}

void CommandButton::SetPicture(const gdi::Picture& picture)
{
    picture_ = picture;
    if (picture.IsEmpty()) {
        setIcon(QIcon());
        return;
    }
    setIcon(QIcon(QPixmap::fromImage(picture.Image())));
    setIconSize(QSize(picture.Width(), picture.Height()));
}

QRect CommandButton::CaptionRect() const
{
    constexpr int kBevel = 3;
    return rect().adjusted(kBevel, kBevel, -kBevel, -kBevel);
}

void CommandButton::paintEvent(QPaintEvent* e)
{
    const QString caption = text();
    if (!icon().isNull() || fontMetrics().horizontalAdvance(caption) <= CaptionRect().width()) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QPoint shift = isDown() ? QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this))
                                  : QPoint();
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(CaptionRect().translated(shift), kCaptionFlags, caption);
}

namespace detail {

void PaintGraphical(QAbstractButton* button, const gdi::Picture& picture)
{
    QStylePainter painter(button);
    QStyleOptionButton option;
    option.initFrom(button);
    const bool on = button->isChecked() || button->isDown();
    option.state |= on ? QStyle::State_Sunken | QStyle::State_On : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // The picture stands centred above the caption, which wraps at word breaks as VB's does;
    // a pressed button shows both a pixel down and to the right.
    QRect inside = button->rect().adjusted(3, 3, -3, -3);
    if (on)
        inside.translate(1, 1);
    if (!picture.IsEmpty()) {
        const QSize size(picture.Width(), picture.Height());
        const int top = button->text().isEmpty() ? inside.top() + (inside.height() - size.height()) / 2 : inside.top();
        const QRect place(QPoint(inside.left() + (inside.width() - size.width()) / 2, top), size);
        painter.drawImage(place, picture.Image());
        inside.setTop(place.bottom() + 1);
    }
    if (!button->text().isEmpty()) {
        painter.setPen(button->palette().color(QPalette::ButtonText));
        painter.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap, button->text());
    }
}

}  // namespace detail

CheckBox::CheckBox(QWidget* parent) : CheckBox(QString(), parent) {}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : StyledButton<QCheckBox>(parent)
{
    setText(caption);
    SetFillsBackground(true);
    InitColors(vbButtonFace, vbButtonText);
    connect(this, &QAbstractButton::clicked, this, [this] { RaiseEvent(OnClick); });
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked: return vbChecked;
    case Qt::PartiallyChecked: return vbGrayed;
    default: return vbUnchecked;
    }
}

void CheckBox::SetValue(int value)
{
    static constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    if (value < 0 || value > 2)
        vb::Raise(380);
    setCheckState(states[value]);
}

void CheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

OptionButton::OptionButton(QWidget* parent) : OptionButton(QString(), parent) {}

OptionButton::OptionButton(const QString& caption, QWidget* parent) : StyledButton<QRadioButton>(parent)
{
    setText(caption);
    SetFillsBackground(true);
    InitColors(vbButtonFace, vbButtonText);
    connect(this, &QAbstractButton::clicked, this, [this] { RaiseEvent(OnClick); });
}

void OptionButton::SetValue(bool on)
{
    if (on) {
        setChecked(true);
        return;
    }
    // Qt keeps the chosen button of a group checked; VB code may clear it.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

}  // namespace win
