#pragma once
#include "app/trickinfo.h"

namespace cards {

// The 39 card tricks in the order of the card window's Tours menu.
const app::TrickTable& trickTable();

} // namespace cards
