// N°53 "Le tour des 12 cartes": played wholly in its start. Twelve cards lie face down as
// the hours of a clock; box after box the spectator turns eleven of them, each hour
// painted yellow once named, and the hour never named (7) is announced as his card.
#include "cards/cartes.h"
#include "cards/instructions.h"
#include "cards/figures.h"
#include "platform/services.h"

namespace cards {

namespace {

constexpr int kTour = 53;

struct Consigne {
    const char* texte;
    bool auSpectateur;
};

const Consigne preparation[8] = {
    {" Veuillez prendre un jeu de cartes et mélangez-le conscienceusement.", false},
    {" Invitez un spectateur à choisir une carte.", false},
    {" Montrez votre carte à quelques amis ou notez son nom sur un papier, puis, replacez la dans le jeu que "
     "vous tend gentiment le magicien.",
     true},
    {" Au travail monsieur le magicien, veuillez mélanger le jeu convenablement...", false},
    {" Maintenant, veuillez sortir 12 cartes.", false},
    {" Mélangez ces cartes et disposez-les, faces cachées, sur la table, en un cercle.", false},
    {"Sortez votre objet fétiche et placez-le devant l'une des cartes étalées. ", false},
    {"Cette carte nous allons supposer qu'elle indique 12 heures dans votre cercle et que chaque carte "
     "représente une heure.",
     false},
};

struct HeureRetournee {
    int hour;
    const char* texte;
};

// The order of the hours is the trick: the one left unnamed is the spectator's card.
const HeureRetournee retournements[11] = {
    {5, "J'ai été programmé pour vous surprendre, aussi, veuillez, je vous prie retourner la carte qui marque 5 heures."},
    {8, "Veuillez, je vous prie retourner la carte qui marque 8 heures. "},
    {2, "Veuillez, je vous prie retourner la carte qui marque 2 heures."},
    {3, "Veuillez, je vous prie retourner la carte qui marque 3 heures."},
    {6, "Veuillez, je vous prie retourner la carte qui marque 6 heures."},
    {10, "Veuillez, je vous prie retourner la carte qui marque 10 heures."},
    {1, "Veuillez, je vous prie retourner la carte qui marque 1 heure."},
    {4, "Veuillez, je vous prie retourner la carte qui marque 4 heures."},
    {11, "Veuillez, je vous prie retourner la carte qui marque 11 heures."},
    {9, "Veuillez, je vous prie retourner la carte qui marque 9 heures."},
    {12, "Veuillez, je vous prie retourner la carte qui marque 12 heures."},
};
constexpr int heureRestante = 7;

void scene53(Cartes& fenetre)
{
    platform::Dialogs& boites = *platform::services().dialogs;
    if (boites.msgBox(QStringLiteral(" Voulez-vous commencer ?"), 33, boitemagicien()) != platform::AnswerOk)
        return;
    showImagepage(fenetre, 352, 220, 140);
    for (const Consigne& consigne : preparation)
        boites.msgBox(QString::fromUtf8(consigne.texte), 64, consigne.auSpectateur ? boitespectateur() : boitemagicien());

    platform::Surface& page = *fenetre.page;
    // The pin sits below the 12, inside the inner disc.
    drawDial(page, QPoint(300, 120));

    const QColor jaune(255, 255, 0);   // entry 14 of the 16-colour palette
    for (int fait = 0; fait < 11; ++fait) {
        boites.msgBox(QString::fromUtf8(retournements[fait].texte), 64, boitespectateur());
        for (int i = 0; i <= fait; ++i)
            printDialHour(page, retournements[i].hour, jaune);
    }
    boites.msgBox(QStringLiteral("Vous remarquez qu'il reste une carte. Grâce à mon pouvoir magique, je vais tenter "
                                 "l'impossible... Retournez cette carte, je vous prie."),
                  64, boitespectateur());
    printDialHour(page, heureRestante, QColor(255, 0, 0));
    boites.msgBox(QStringLiteral("C'est votre carte, n'est-ce-pas ?. Vous pouvez applaudir celui qui m'a "
                                 "astucieusement programmé."),
                  64, boitespectateur());
}

} // namespace

void installerTour53(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        scene53(fenetre);
    });
}

} // namespace cards
