// N°116 "Réservation magique": an OUI-button script; the spectator picks a dream
// destination from the table, spells it, and finds the card that stands for his hotel.
#include "cards/cartes.h"
#include "cards/circles.h"
#include "cards/ouiscripts.h"
#include "cards/scenes.h"
#include "platform/timer.h"

namespace cards {

namespace {

// Prints a table of twelve countries and cities, then leads the spectator through nine instruction
// screens, one for each press of the OUI button. The start draws the opening page, begins the
// script and sets the timer going; the screens and the circles are attached apart from it, at
// installation. The trick rests on the table itself: each city has one letter fewer than its
// country, so with a packet of 19 cards the 18 letters of RESERVATION MAGIQUE bring the noted card
// to the top.
constexpr int kTour = 116;

// A new pair must keep the city one letter shorter than the country, the comma not counted. With
// 19 cards, FRANCE deals 6 away and leaves 13; PARIS deals 5, the 6th card is noted and the 5 go
// back on top. Of the 18 cards then passed underneath, 5 bring the noted card up and the other 13
// make one full turn, so it is on top again.
struct Destination {
    const char* pays;
    // Counted from the left of the row, not from the item before. PORTUGAL, with its comma fills
    // columns 0 to 8, column 9 stays blank and COIMBRA stands at 10.
    int colonnePays;
    const char* ville;
    // Four blanks separate a city from the next country: COIMBRA ends at column 16, so MEXIQUE,
    // starts at 21. A name of another length means recounting by hand every column to its right.
    int colonneVille;
};

// Courier New is fixed-pitch: a column in characters from x 10 places each item.
const Destination destinations[4][3] = {
    {{"PORTUGAL,", 0, "COIMBRA", 10}, {"MEXIQUE,", 21, "MEXICO", 30}, {"AUSTRALIE,", 40, "VICTORIA", 51}},
    {{"YEMEN,", 0, "ADEN", 7}, {"IRLANDE,", 15, "DUBLIN", 24}, {"RUSSIE,", 34, "GORKI", 42}},
    {{"ESPAGNE,", 0, "MADRID", 9}, {"MAROC,", 19, "SAFI", 26}, {"INDE,", 34, "GOA", 40}},
    {{"FRANCE,", 0, "PARIS", 8}, {"PEROU,", 17, "LIMA", 24}, {"TURQUIE,", 32, "ANKARA", 41}},
};

const QColor couleurTexte(50, 50, 50);
const QColor couleurPays(250, 50, 50);
const QColor couleurVille(150, 50, 150);

// The column becomes leading blanks, which puts the item in place only with a fixed-pitch font.
// Those blanks run across the items already printed in the row, so the table relies on printAt
// leaving intact what lies under them.
void imprimerEnColonne(platform::Surface& page, int y, int colonne, const char* texte, const QColor& couleur)
{
    // The colour stays set on the page after the return; whatever is printed next must choose its
    // own.
    page.setForeColor(couleur);
    page.printAt(10, y, QString(colonne, QLatin1Char(' ')) + QString::fromUtf8(texte));
}

// The OUI button's screens: step k is shown by a press at "instruction k".
const Script script = {11, {
    {{  // "instruction 1"
        {100, "INSTRUCTION POUR LA PERSONNE   "},
        {120, "   "},
        {140, "Vous venez de penser mentalement à une destination.  "},
        {160, "Veuillez prendre le petit paquet de cartes que vous tend notre   "},
        {180, "ami le magicien. Vérifiez qu'il n'y a pas d'anomalies et mélangez   "},
        {200, "énergiquement vos cartes.    "},
        {220, "Vous allez, maintenant, distribuer les cartes sur la table en    "},
        {240, "épelant le nom du pays de votre destination de rêve.    "},
        {260, "Une carte distribuée pour une lettre épelée.    "},
        {280, "Veuillez empiler les cartes au fur à mesure. Merci.   "},
    }},
    {{  // "instruction 2"
        {100, "INSTRUCTION POUR LA PERSONNE   "},
        {120, "   "},
        {140, "Parfait! Mettez ce paquet de cartes distribuées à l'écart,   "},
        {160, "nous n'en avons plus besoin. Mettez-les dans leur boite. Merci.   "},
    }},
    {{  // "instruction 3"
        {100, "INSTRUCTION POUR LA PERSONNE  "},
        {120, "   "},
        {140, "A nouveau, distribuez les cartes de votre paquet en épelant la ville     "},
        {160, "de votre destination de rêve. Une carte distribuée pour une lettre   "},
        {180, "épelée de la ville pensée. Empilez les cartes distribuées au fur à    "},
        {200, "mesure. Quand votre travail sera achevé, prenez discrétement     "},
        {220, "connaissance de la carte suivante.   "},
        {240, "Cette carte représentera l'hôtel dans lequel vous descendrez lorsque    "},
        {260, "vous arriverez dans la ville de votre pays de destination.    "},
    }},
    {{  // "instruction 4"
        {100, "INSTRUCTION POUR LA PERSONNE   "},
        {120, "   "},
        {140, "Replacez le petit paquet de cartes distribuées sur le reste de   "},
        {160, "votre jeu. Puis, posez votre jeu devant moi sur la table.   "},
    }},
    {{  // "instruction 5"
        {100, "INSTRUCTION POUR LE MAGICIEN  "},
        {120, "   "},
        {140, "Monsieur le magicien, au lieu de vous assoupir, poser la souris   "},
        {160, "de l'ordinateur sur le jeu et donner-lui quelques mouvements    "},
        {180, "elliptiques cadencés à environ 41 khz. Vous avez, je crois,    "},
        {200, "l'habitude.   "},
    }},
    {{  // "instruction 6"
        {100, "INSTRUCTION POUR LA PERSONNE   "},
        {120, "   "},
        {140, "Parfait, parfait, laissez-moi réfléchir quelques instants....    "},
        {160, "Je crois avoir fait pour vous une réservation étonnante.   "},
    }},
    {{  // "instruction 7"
        {100, "INSTRUCTION POUR LA PERSONNE   "},
        {120, "   "},
        {140, "Reprenez votre petit paquet en main et épeler la formule   "},
        {160, "       RESERVATION MAGIQUE   ", qRgb(250, 50, 50), 18},
        {200, "en passant sous le paquet une carte pour chaque lettre épelée.    ", scriptTextColour, 11},
        {220, "M'avez-vous bien compris... Alors faites ce que je vous demande    "},
        {240, "calmement, puis arrêtez-vous.   "},
    }},
    {{  // "instruction 8"
        {100, "INSTRUCTION POUR LA PERSONNE   "},
        {120, "   "},
        {140, "Vous avez bien suivi mes instructions, le moment est venu pour vous    "},
        {160, "d'annoncer le nom de votre hôtel (la carte que vous aviez identifiée   "},
        {180, "comme etant le nom de votre hôtel).   "},
        {200, "Comme je suis en mesure de vous révéler dans quel hôtel vous    "},
        {220, "descendrez parce que je l'avais prévu, il vous suffit de retournez    "},
        {240, "la première carte du jeu.   "},
    }},
    {{  // "instruction 9"
        {100, "INSTRUCTION POUR LA PERSONNE   "},
        {120, "   "},
        {140, "Vous constatez que je me trompe que très rarement.    "},
        {160, "Merci d'avoir participé et bon voyage.    "},
        {180, "   "},
        {200, "La prochaine fois, secouez un peu moins la souris,    "},
        {220, "vous m'avez donné mal de tête...    "},
    }},
}};

// The trick timer's flickering circles.
const CircleAnimation circles = {{{290, 107}}, {randomCircle(10)}};

} // namespace

// The start is a lambda that holds the window by reference and runs later, so the window must
// outlive it.
void installerTour116(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        startOuiScript(fenetre, 11);
        platform::Surface& page = *fenetre.page;
        printLines(page, {"INSTRUCTION POUR LA PERSONNE ", "   "});
        // The four rows, 20 apart, stand at 140, 160, 180 and 200 and leave y at 220, the value
        // handed to the closing printLines. A fifth row means moving that 220 too.
        int y = 140;
        for (const auto& rangee : destinations) {
            for (const Destination& d : rangee) {
                imprimerEnColonne(page, y, d.colonnePays, d.pays, couleurPays);
                imprimerEnColonne(page, y, d.colonneVille, d.ville, couleurVille);
            }
            y += 20;
        }
        // The last city leaves the page in couleurVille; the grey is set again for the closing
        // lines.
        page.setForeColor(couleurTexte);
        printLines(page, {
            " ",
            "Veuillez choisir une destination de rêve et notez sur un papier ",
            "le pays avec le nom de la ville où vous aimeriez aller.  ",
            "Une fois terminé, cliquez sur OUI. ",
        }, 220);
        // Sets going the timer that the circles registered below depend on.
        fenetre.Timer1->setEnabled(true);
    });
    addOuiScript(fenetre, kTour, script);
    addCircles(fenetre, kTour, circles);
}

} // namespace cards
