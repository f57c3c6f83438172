#include "dice/tours.h"
#include "dice/deajouer.h"
#include "dice/navigation.h"
#include "dice/registre.h"

namespace dice {

void commencer(Deajouer& fenetre, int number)
{
    if (const app::TrickInfo* row = fenetre.trickInfo(number))
        fenetre.commencerTour(*row);
}

void installerTours(Deajouer& fenetre)
{
    app::installTricks(fenetre, registre());
    installerNavigation(fenetre);
}

} // namespace dice
