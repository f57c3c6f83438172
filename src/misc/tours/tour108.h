#pragma once
// N°108's tokens, which the tests check against the arithmetic the magician relies on.
#include <array>

namespace misc {

// The visible and hidden numbers of the twelve tokens, layouts "1" to "5".
struct Disposition108 {
    std::array<const char*, 12> visibles;
    std::array<const char*, 12> caches;
};
const std::array<Disposition108, 5>& dispositionsTour108();

} // namespace misc
