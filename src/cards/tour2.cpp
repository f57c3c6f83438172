// N°2 "Ordi-prédiction": the magic hat waits under its "?"; the trick timer makes it glow
// and the magician's secret keys bring the predicted card out of it.
#include "cards/cartes.h"
#include "cards/scenes.h"
#include "cards/tours.h"

namespace cards {

void installerTour2(Cartes& fenetre)
{
    fenetre.setTrickStart(2, [&fenetre] {
        commencer(fenetre, 2);
        fenetre.page->setFocus();
        dessinerChapeauMagique(*fenetre.page, 305);
        fenetre.Timer1->setEnabled(true);
    });
}

} // namespace cards
