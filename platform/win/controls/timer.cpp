#include "platform/win/controls/timer.h"

#include "platform/vb/error.h"
#include "platform/win/controls/control.h"

#include <QTimer>

namespace win {

Timer::Timer(QObject* parent) : QObject(parent), timer_(new QTimer(this))
{
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::SetInterval(vb::Long ms)
{
    if (ms < 0 || ms > 65535)
        vb::Raise(380);
    interval_ = ms;
    restart();
}

void Timer::SetEnabled(bool on)
{
    enabled_ = on;
    restart();
}

bool Timer::Running() const { return timer_->isActive(); }

void Timer::restart()
{
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
    else
        timer_->stop();
}

void Timer::tick()
{
    if (ticking_)
        return;
    ticking_ = true;
    // A tick that failed stops its timer: its error is shown once, not at every interval.
    if (!RaiseEvent(OnTimer))
        SetEnabled(false);
    ticking_ = false;
}

}  // namespace win
