#pragma once
// The random generator and the clock of the running program.
#include "platform/services.h"
#include <cstdint>
#include <functional>
#include <random>

namespace platform {

class MixingRandom : public Random {
public:
    // clockTicks gives the reseeding entropy; by default the steady clock's nanoseconds.
    explicit MixingRandom(std::function<std::uint64_t()> clockTicks = {});
    double rnd() override;
    // Mixes the clock into the current state instead of replacing the state by the clock:
    // two reseeds within the same clock tick still lead to different draws.
    void randomize() override;

private:
    std::function<std::uint64_t()> clockTicks_;
    std::mt19937_64 engine_;
};

class SystemClock : public Clock {
public:
    QDate today() override;
    QTime now() override;
};

} // namespace platform
