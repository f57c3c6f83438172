#pragma once
// The card tricks read typed numbers with the program's one reader.
#include "app/numberinput.h"

namespace cards {

using app::readTypedNumber;
using app::TypedNumber;

} // namespace cards
