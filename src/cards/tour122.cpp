// N°122 "Le paquet des 25", part 1 of 2: twenty-five cards in a 5 x 5 grid on the green page.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/tours.h"

namespace cards {

void installerTour122(Cartes& fenetre)
{
    fenetre.setTrickStart(122, [&fenetre] {
        commencer(fenetre, 122);
        poserCartes(fenetre, grid122(), Face::Up, Stacking::ToFront);
    });
}

} // namespace cards
