// N°124 "Apothéose magique": the whole deck face down; each click reveals the next card of
// a fixed sequence (the card images carry the trick on). The cards: whichever face-down
// card is pressed shows the next face of ordreapparition and takes no further press, so the
// faces always come up in the order the magician has predicted.
#include "cards/carddata.h"
#include "cards/cardevents.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/tours.h"

namespace cards {

namespace {

void reveler(Cartes& fenetre, const QString& carte)
{
    if (!fenetre.onTrickScreen(124))
        return;
    platform::ImageControl* image = fenetre.carte(carte);
    bool nombre = false;
    const int etape = fenetre.compteurdejeu.toInt(&nombre);
    if (nombre && etape >= 0 && etape < int(ordreapparition().size())) {
        image->setBitmap(ordreapparition()[etape]);
        image->setVisible(true);
        fenetre.compteurdejeu = QString::number(etape + 1);
    }
    image->setEnabled(false);
}

void installerCartes124(Cartes& fenetre)
{
    ReactionsCartes reactions;
    reactions.gauche = [&fenetre](const QString& carte) { reveler(fenetre, carte); };
    installerReactionsCartes(fenetre, 124, std::move(reactions));
}

} // namespace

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
    installerCartes124(fenetre);
}

} // namespace cards
