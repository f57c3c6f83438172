#pragma once
// N°64's digits, which the tests check against the arithmetic the magician relies on.
#include <array>

namespace misc {

// The digits of the blue, yellow and red rows, left to right, in the placements the start
// draws and in those the hidden strip lays.
using Placement64 = std::array<int, 9>;
const std::array<Placement64, 7>& placementsTour64();
const std::array<Placement64, 4>& placementsForceesTour64();

} // namespace misc
