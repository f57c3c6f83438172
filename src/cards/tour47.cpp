// N°47 "Deviner les 5", part 1 of 2: twenty-five cards in five fans above a band.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/tours.h"

namespace cards {

void installerTour47(Cartes& fenetre)
{
    fenetre.setTrickStart(47, [&fenetre] {
        commencer(fenetre, 47);
        poserCartes(fenetre, fans47(), Face::Up, Stacking::ToFront);
        montrerImagepage(fenetre, 344, 90, 325);
    });
}

} // namespace cards
