#pragma once
#include "app/trickinfo.h"

namespace numbers {

// The window's tricks in the order of its Tours menu.
const app::TrickTable& trickTable();

} // namespace numbers
