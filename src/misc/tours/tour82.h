#pragma once
// N°82's numbers, which the tests check against the arithmetic the magician relies on.
#include <array>

namespace misc {

// The six numbers of each of the five rows.
const std::array<std::array<const char*, 6>, 5>& nombresTour82();

} // namespace misc
