// N°68 "Le tour des 20 cartes", part 1 of 2: one of three layouts of ten overlapping pairs.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/tours.h"

namespace cards {

void installerTour68(Cartes& fenetre)
{
    fenetre.setTrickStart(68, [&fenetre] {
        commencer(fenetre, 68);
        const int layout = tirerAuHasard(layoutCount68, 1);
        fenetre.compteurdejeu = QString::number(layout);
        poserCartes(fenetre, pairs68(layout), Face::Up, Stacking::ToFront);
        montrerImagepage(fenetre, 407, 100, 320);
    });
}

} // namespace cards
