#include "cards/tours.h"
#include "cards/registre.h"
#include "cards/cartes.h"
#include "cards/pointeurcartes.h"
#include "platform/services.h"

namespace cards {

void commencer(Cartes& fenetre, int number, const std::function<void()>& avantLeClic)
{
    if (const app::TrickInfo* row = fenetre.trickInfo(number))
        fenetre.commencerTour(*row, avantLeClic);
}

void installerTours(Cartes& fenetre)
{
    app::installTricks(fenetre, registre());
    // The page's own pointer moves, whatever trick runs.
    installerPointeurCartes(fenetre);
}

} // namespace cards
