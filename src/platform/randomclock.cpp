#include "platform/randomclock.h"
#include <QDateTime>
#include <chrono>

namespace platform {
namespace {

std::uint64_t steadyNanoseconds()
{
    return static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
}

std::uint64_t wallNanoseconds()
{
    return static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

MixingRandom::MixingRandom(std::function<std::uint64_t()> clockTicks)
    : clockTicks_(clockTicks ? std::move(clockTicks) : steadyNanoseconds)
    , engine_(wallNanoseconds())
{
}

double MixingRandom::rnd()
{
    // 53 random bits scaled by 2^-53: never 1.0, unlike some generate_canonical versions.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void MixingRandom::randomize()
{
    const std::uint64_t ticks = clockTicks_();
    const std::uint64_t carried = engine_();
    std::seed_seq seeds{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                        static_cast<std::uint32_t>(carried), static_cast<std::uint32_t>(carried >> 32)};
    engine_.seed(seeds);
}

QDate SystemClock::today()
{
    return QDate::currentDate();
}

QTime SystemClock::now()
{
    return QTime::currentTime();
}

} // namespace platform
