#pragma once
// N°52 "Le pouvoir de la pensée": the layout its start lays.
#include "cards/layouts.h"

namespace cards {

// The whole deck face up in two rows of 26 (top 30 and 320), irregular steps.
const CardLayout& deckRows52();

} // namespace cards
