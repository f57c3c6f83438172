#include "cards/tours.h"
#include "cards/registre.h"
#include "cards/cartes.h"
#include "cards/pointeurcartes.h"
#include "platform/services.h"

namespace cards {

void installTricks(Cartes& fenetre)
{
    app::installTricks(fenetre, registre());
    // The page's own pointer moves, whatever trick runs.
    installerPointeurCartes(fenetre);
}

} // namespace cards
