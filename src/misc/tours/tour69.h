#pragma once
// N°69's addition tables: seventeen sets of five column and five row addends, each set
// adding up to 95, laid out in one of three arrangements.
#include <array>

namespace misc {

struct Addendes69 {
    std::array<int, 5> colonnes;   // c1..c5
    std::array<int, 5> lignes;     // r1..r5
};
const std::array<Addendes69, 17>& addendes69();

// The addends of the table's columns, left to right, and rows, top to bottom, for set s
// (1 to 17) in arrangement a (1 to 3).
Addendes69 disposition69(int s, int a);

} // namespace misc
