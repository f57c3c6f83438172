#include "numbers/navigation.h"
#include "app/navigationtours.h"
#include "numbers/chiffres.h"

namespace numbers {

void installerNavigation(Chiffres& fenetre)
{
    app::installerNavigationTours(fenetre);
}

} // namespace numbers
