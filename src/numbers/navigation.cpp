#include "numbers/navigation.h"
#include "app/tricknavigation.h"
#include "numbers/chiffres.h"

namespace numbers {

void installerNavigation(Chiffres& fenetre)
{
    app::installTrickNavigation(fenetre);
}

} // namespace numbers
