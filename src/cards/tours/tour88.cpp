// N°88 "Entre 5 et 10 c'est la bonne": whichever number from 6 to 9 the spectator picks, its
// dealing finds his card in the packet the magician prepared. Played wholly in its start.
#include "app/numberinput.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "platform/services.h"

namespace cards {

namespace {

constexpr int kTour = 88;

struct Distribution {
    const char* texte;
    int paquet;   // the packet picture shown beside the page once the box is closed
};
const Distribution parNombre[4] = {
    {"Veuillez distribuer les six premières cartes du jeu, la votre est la suivante.", 442},
    {"Veuillez distribuer les sept premières cartes du jeu, la votre est la septième.", 442},
    {"Veuillez distribuer les huit premières cartes du jeu, la votre est la première de ce paquet.", 443},
    {"Veuillez distribuer les neuf premières cartes du jeu, la votre est la première de ce paquet.", 444},
};

const QString pasUnChiffre = QStringLiteral("Veuillez refaire le tour car vous n'avez pas saisi un chiffre.");
const QString tropPetit = QStringLiteral("Veuillez refaire le tour car votre chiffre est inférieur à 6.");
const QString tropGrand = QStringLiteral("Veuillez refaire le tour car votre chiffre est supérieur à 9.");

void jouer(Cartes& fenetre)
{
    platform::Dialogs& boites = *platform::services().dialogs;
    const QString titre = QStringLiteral("Instruction");
    const app::TypedNumber reponse = app::readTypedNumber(
        boites.inputBox(QStringLiteral("Choisissez un nombre entre 5 et 10."), QStringLiteral("Question"),
                        QStringLiteral("6")));
    if (const std::optional<int> nombre = reponse.wholeBetween(6, 9)) {
        const Distribution& d = parNombre[*nombre - 6];
        boites.msgBox(QString::fromUtf8(d.texte), 0, titre);
        showImagepage(fenetre, d.paquet, 250, 150);
        return;
    }
    // Every answer the trick cannot use is told why: a fraction between 6 and 9 is not one
    // of the digits asked for.
    if (!reponse.isNumber())
        boites.msgBox(pasUnChiffre, 0, titre);
    else if (reponse.value < 6)
        boites.msgBox(tropPetit, 0, titre);
    else if (reponse.value > 9)
        boites.msgBox(tropGrand, 0, titre);
    else
        boites.msgBox(pasUnChiffre, 0, titre);
}

} // namespace

void installerTour88(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        jouer(fenetre);
    });
}

} // namespace cards
