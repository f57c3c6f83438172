#pragma once
// N°70 "La carte sympathique": the layouts of its two parts.
#include "cards/layouts.h"

namespace cards {

// The first part (1/2): the forty pip cards face up, one row per suit (spades, hearts, clubs, diamonds),
// ace to ten.
const CardLayout& suitRows70();
// The second part (2/2): the same cards face down in four shuffled rows of ten.
const CardLayout& faceDownRows70();

} // namespace cards
