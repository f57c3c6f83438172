// N°57 "L'as psychique": a green band of light under an empty page; the trick timer then
// shows the aces one after the other until the spectator stops it.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/scenes.h"
#include "cards/tours.h"

namespace cards {

void installerTour57(Cartes& fenetre)
{
    fenetre.setTrickStart(57, [&fenetre] {
        commencer(fenetre, 57);
        fenetre.page->setFocus();
        montrerImagepage(fenetre, 374, 80, 330);
        fenetre.Timer1->setEnabled(true);
    });
}

} // namespace cards
