#pragma once
// N°44 "La mémoire des nombres": the nine numbers and their four placements.
#include <array>

namespace misc {

// One placement: the nine numbers, row by row, left to right.
using Placement44 = std::array<const char*, 9>;
const std::array<Placement44, 4>& placements44();

} // namespace misc
