#pragma once
// The fixed numbers of the tricks whose secret is arithmetic: each trick's file defines its
// own table; the tests check the arithmetic the magician relies on over every case.
#include <array>

namespace misc {

// N°64: the digits of the blue, yellow and red rows, left to right, in the placements the
// start draws and in those the hidden strip lays.
using Placement64 = std::array<int, 9>;
const std::array<Placement64, 7>& placementsTour64();
const std::array<Placement64, 4>& placementsForceesTour64();

// N°82: the six numbers of each of the five rows.
const std::array<std::array<const char*, 6>, 5>& nombresTour82();

// N°108: the visible and hidden numbers of the twelve tokens, layouts "1" to "5".
struct Disposition108 {
    std::array<const char*, 12> visibles;
    std::array<const char*, 12> caches;
};
const std::array<Disposition108, 5>& dispositionsTour108();

} // namespace misc
