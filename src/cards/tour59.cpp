// N°59 "Les prédictions": three magic hats side by side; the magician's keys later pick a
// hat and make a card appear over it.
#include "cards/cartes.h"
#include "cards/scenes.h"
#include "cards/tours.h"

namespace cards {

void installerTour59(Cartes& fenetre)
{
    fenetre.setTrickStart(59, [&fenetre] {
        commencer(fenetre, 59);
        fenetre.page->setFocus();
        for (int x : {105, 305, 505})
            dessinerChapeauMagique(*fenetre.page, x);
    });
}

} // namespace cards
