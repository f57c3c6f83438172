// N°71 "Les cartes devinées": one of five 3 x 3 layouts.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/tours.h"

namespace cards {

void installerTour71(Cartes& fenetre)
{
    fenetre.setTrickStart(71, [&fenetre] {
        commencer(fenetre, 71);
        const int layout = tirerAuHasard(layoutCount71, 1);
        fenetre.compteurdejeu = QString::number(layout);
        poserCartes(fenetre, grid71(layout), Face::Up, Stacking::AsLaid);
    });
}

} // namespace cards
