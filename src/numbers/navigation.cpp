/*
 * Passes the window straight to the frame's installer, adding nothing.
 */
#include "numbers/navigation.h"
#include "app/tricknavigation.h"
#include "numbers/chiffres.h"

namespace numbers {

void installNavigation(Chiffres& window)
{
    app::installTrickNavigation(window);
}

} // namespace numbers
