// N°52 "Le pouvoir de la pensée": the whole deck face up, then the spectator, with the
// magician away, clicks the card he thinks of (the card images carry the trick on).
#include "cards/cartes.h"
#include "cards/instructions.h"
#include "cards/figures.h"
#include "cards/tours.h"
#include "platform/services.h"

namespace cards {

namespace {

void scene52(Cartes& fenetre)
{
    poserCartes(fenetre, deckRows52(), Face::Up, Stacking::ToFront);
    montrerImagepage(fenetre, 351, 580, 1);
    platform::Dialogs& boites = *platform::services().dialogs;
    const QString titre = boitespectateur();
    if (boites.msgBox(QStringLiteral(" Avant de commencer, demandez au magicien de s'éloigner de l'écran..."), 33, titre)
        == platform::AnswerOk) {
        boites.msgBox(QStringLiteral("Maintenant, veuillez choisir mentalement une carte et matérialiser votre choix "
                                     "en cliquant sur la carte de votre choix"),
                      64, titre);
        return;
    }
    // Without the magician away the trick cannot be played: no card may be clicked.
    for (const CardPlace& place : deckRows52())
        fenetre.carte(QString::fromLatin1(place.card))->setVisible(false);
}

} // namespace

void installerTour52(Cartes& fenetre)
{
    fenetre.setTrickStart(52, [&fenetre] {
        commencer(fenetre, 52);
        scene52(fenetre);
    });
}

} // namespace cards
