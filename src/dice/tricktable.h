#pragma once
#include "app/trickinfo.h"

namespace dice {

// The window's tricks in the order of its Tours menu.
const app::TrickTable& trickTable();

} // namespace dice
