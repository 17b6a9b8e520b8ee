#pragma once
// Slider of the common controls: a thumb on a track from Min to Max with a tick mark every
// TickFrequency. Scroll comes for every move the user makes (dragging, a click on the track, a
// key); setting Value from code raises nothing.
#include "platform/win/controls/control.h"

#include <QSlider>
#include <functional>

namespace win {

class Slider : public Control<QSlider> {
    Q_OBJECT
public:
    std::function<void()> OnScroll;

    explicit Slider(QWidget* parent = nullptr);

    vb::Long Min() const { return minimum(); }
    vb::Long Max() const { return maximum(); }
    void SetMin(vb::Long min) { quietly([&] { setMinimum(min); }); }
    void SetMax(vb::Long max) { quietly([&] { setMaximum(max); }); }
    vb::Long TickFrequency() const { return tickInterval(); }
    void SetTickFrequency(vb::Long ticks) { setTickInterval(ticks); }
    vb::Long Value() const { return value(); }
    // A value outside Min..Max is error 380.
    void SetValue(vb::Long value);

    // Moves the thumb as the user would, raising Scroll (tests and keyboard-free callers).
    void UserMove(vb::Long value);

private:
    void quietly(const std::function<void()>& change);

    int quiet_ = 0;
};

}  // namespace win
