// N°12 "Ordivision": nine court cards in a 3 x 3 grid, a panel inviting the spectator to
// press the recorded-instructions button, which then leads the trick.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/magneto.h"
#include "cards/tours.h"

namespace cards {

void installerTour12(Cartes& fenetre)
{
    fenetre.setTrickStart(12, [&fenetre] {
        commencer(fenetre, 12);
        poserCartes(fenetre, courtGrid12(), Face::Up, Stacking::ToFront);

        ouvrirMagneto12(fenetre);
    });
}

} // namespace cards
