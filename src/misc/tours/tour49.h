#pragma once
// N°49 "Le savant calculateur": the sets of five numbers its screen draws from.
#include <array>

namespace misc {

// Five numbers, printed as they stand (leading zeros included).
using Ensemble49 = std::array<const char*, 5>;

// The 83 sets the start draws from: each totals 2 followed by its second number with 2
// taken from the units (second 2763, total 22761).
const std::array<Ensemble49, 83>& ensembles49();
// The set the hidden strip brings, whose total the magician knows in advance: 21605.
const Ensemble49& ensembleForce49();

} // namespace misc
