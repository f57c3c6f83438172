// N°124 "Apothéose magique", the cards: whichever face-down card is pressed shows the next
// face of ordreapparition and takes no further press, so the faces always come up in the
// order the magician has predicted.
#include "cards/carddata.h"
#include "cards/cardevents.h"
#include "cards/cartes.h"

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

} // namespace

void installerCartes124(Cartes& fenetre)
{
    ReactionsCartes reactions;
    reactions.gauche = [&fenetre](const QString& carte) { reveler(fenetre, carte); };
    installerReactionsCartes(fenetre, 124, std::move(reactions));
}

} // namespace cards
