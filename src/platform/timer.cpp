#include "platform/timer.h"

namespace platform {
namespace {
bool manualTimers = false;
}

Timer::Timer(int intervalMs, QObject* parent)
    : QObject(parent)
{
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
}

void Timer::setInterval(int ms)
{
    // As on the original platform a new interval restarts the count (QTimer does so
    // itself when running); an interval of 0 holds the ticks back.
    timer_.setInterval(ms);
    if (enabled_ && !manualTimers) {
        if (ms > 0)
            timer_.start();
        else
            timer_.stop();
    }
}

int Timer::interval() const
{
    return timer_.interval();
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on && !manualTimers && timer_.interval() > 0)
        timer_.start();
    else
        timer_.stop();
}

bool Timer::isEnabled() const
{
    return enabled_;
}

void Timer::fire()
{
    if (!enabled_ || !tick)
        return;
    // A tick may set a new handler; run the one in force when the tick came.
    const auto handler = tick;
    handler();
}

void Timer::setManualMode(bool manual)
{
    manualTimers = manual;
}

bool Timer::manualMode()
{
    return manualTimers;
}

} // namespace platform
