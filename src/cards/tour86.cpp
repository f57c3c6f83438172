// N°86 "Le tour de l'horloge": one of four layouts of eight cards on a ring and two beside
// it; the trick timer animates the ring's centre and the keys stop and restart it.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/tours.h"

namespace cards {

void installerTour86(Cartes& fenetre)
{
    fenetre.setTrickStart(86, [&fenetre] {
        commencer(fenetre, 86);
        fenetre.page->setFocus();
        const int layout = tirerAuHasard(layoutCount86, 1);
        fenetre.compteurdejeu = QString::number(layout);
        poserCartes(fenetre, clock86(layout), Face::Up, Stacking::AsLaid);
        const QColor gris(120, 120, 120);
        fenetre.page->setFillStyle(0);
        fenetre.page->setFillColor(gris);
        fenetre.page->circle(600, 220, 20, gris);
        fenetre.Timer1->setEnabled(true);
    });
}

} // namespace cards
