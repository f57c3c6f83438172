// N°43 "La carte à l'heure!": a clock dial whose hand points to an hour drawn at random,
// its number in red. The hidden strip over the restart button forces 4 o'clock.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/tours.h"

namespace cards {

void installerTour43(Cartes& fenetre)
{
    fenetre.setTrickStart(43, [&fenetre] {
        commencer(fenetre, 43);
        dessinerHorloge43(*fenetre.page, tirerAuHasard(12, 1));
    });
}

} // namespace cards
