#pragma once
// N°124 "Apothéose magique": the layout its start lays.
#include "cards/layouts.h"

namespace cards {

// The whole deck face down in five rows, ace to jack of each suit, then the queens and
// kings.
const CardLayout& deckRows124();

} // namespace cards
