#pragma once
// N°71 "Les cartes devinées": its layouts and the one its secret pages take as example.
#include "cards/layouts.h"

namespace cards {

// Layout k (1..5), a 3 x 3 grid row by row; an empty layout for another k.
const CardLayout& grid71(int layout);
// The layout the secret pages walk through, whose cards the accomplice's deck back shows.
constexpr int exemple71 = 5;

} // namespace cards
