#include "numbers/navigation.h"
#include "app/tricknavigation.h"
#include "numbers/chiffres.h"

namespace numbers {

void installerNavigation(Chiffres& fenetre)
{
    app::installerNavigationTours(fenetre);
}

} // namespace numbers
