#include "platform/win/controls/slider.h"

namespace win {

Slider::Slider(QWidget* parent) : Control<QSlider>(parent)
{
    setOrientation(Qt::Horizontal);
    setTickPosition(QSlider::TicksBelow);
    setRange(0, 10);
    setTickInterval(1);
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (quiet_ == 0)
            RaiseEvent(OnScroll);
    });
}

void Slider::quietly(const std::function<void()>& change)
{
    ++quiet_;
    change();
    --quiet_;
}

void Slider::SetValue(vb::Long value)
{
    if (value < minimum() || value > maximum())
        vb::Raise(380);
    quietly([&] { setValue(value); });
}

void Slider::UserMove(vb::Long value)
{
    if (value < minimum() || value > maximum())
        vb::Raise(380);
    if (value == this->value())
        RaiseEvent(OnScroll);
    else
        setValue(value);
}

}  // namespace win
