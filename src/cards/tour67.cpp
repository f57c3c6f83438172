// N°67 "La carte manquante": four cards from the digits of N minus its digit sum, a
// multiple of 9; the magician finds the card the spectator hides from the other three.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/tours.h"

namespace cards {

void installerTour67(Cartes& fenetre)
{
    fenetre.setTrickStart(67, [&fenetre] {
        commencer(fenetre, 67);
        const int n = tirerAuHasard(8970, 1030);
        int sommeChiffres = 0;
        for (QChar chiffre : QString::number(n))
            sommeChiffres += chiffre.digitValue();
        const QString difference = QString::number(n - sommeChiffres);
        for (int i = 0; i < 4; ++i) {
            const DigitPlace& place = digitPlaces67()[i];
            platform::ImageControl* roi = fenetre.carte(QString::fromLatin1(place.card));
            roi->setBitmap(digitFace67(difference.at(i).digitValue(), place.suitIndex));
            roi->move(place.left, place.top);
            roi->setVisible(true);
        }
    });
}

} // namespace cards
