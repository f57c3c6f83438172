// N°52 "Le pouvoir de la pensée": the whole deck face up, then the spectator, with the
// magician away, clicks the card he thinks of (the card images carry the trick on). The
// cards: the first card pressed is named to the spectator, then the magician gets its coded
// sentence; every later press, on any card, repeats that sentence, so trying other cards
// gives nothing away.
#include "cards/carddata.h"
#include "cards/cardevents.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/instructions.h"
#include "cards/tours.h"
#include "platform/services.h"

namespace cards {

namespace {

constexpr int boiteInformation = 64;
constexpr int boiteQuestion = 32;

void choisirCarte(Cartes& fenetre, const QString& carte)
{
    if (!fenetre.onTrickScreen(52))
        return;
    platform::Dialogs& boites = *platform::services().dialogs;
    // The later step first, so that the press that chooses does not repeat at once.
    if (fenetre.compteurdejeu == QLatin1String("1"))
        boites.msgBox(fenetre.compteur1, boiteInformation, boitemagicien());
    if (fenetre.compteurdejeu == QLatin1String("0")) {
        const Textes52* textes = textes52(carte);
        if (!textes)
            return;
        if (boites.msgBox(textes->spectateur, boiteInformation, boitespectateur()) == platform::AnswerOk) {
            boites.msgBox(textes->magicien, boiteQuestion, boitemagicien());
            fenetre.compteur1 = textes->magicien;
            fenetre.compteurdejeu = QStringLiteral("1");
        }
    }
}

void installerCartes52(Cartes& fenetre)
{
    ReactionsCartes reactions;
    reactions.gauche = [&fenetre](const QString& carte) { choisirCarte(fenetre, carte); };
    installerReactionsCartes(fenetre, 52, std::move(reactions));
}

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
    installerCartes52(fenetre);
}

} // namespace cards
