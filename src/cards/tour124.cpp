// N°124 "Apothéose magique": the whole deck face down; each click reveals the next card
// of a fixed sequence (the card images carry the trick on).
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/tours.h"

namespace cards {

void installerTour124(Cartes& fenetre)
{
    fenetre.setTrickStart(124, [&fenetre] {
        commencer(fenetre, 124);
        for (const CardPlace& place : deckRows124()) {
            platform::ImageControl* carte = fenetre.carte(QString::fromLatin1(place.card));
            carte->setStretch(true);
            carte->resize(71, 96);
            poserCarte(fenetre, place, Face::Down, Stacking::ToFront);
        }
    });
}

} // namespace cards
