// N°117 "Tricherie": an OUI-button script; the spectator spells suit, colour and value of
// his card, lying as he likes, and the word TRICHERIE brings it to the top all the same.
#include "cards/cartes.h"
#include "cards/circles.h"
#include "cards/ouiscripts.h"
#include "cards/scenes.h"
#include "platform/timer.h"

namespace cards {

namespace {

// Leads the spectator through six instruction screens with the OUI button, after an opening page
// meant for the magician. The start prints that page, begins the script and sets the timer going,
// while the screens and the circles are attached at installation. No card is entered or computed:
// the secret is wholly in the lengths of the words spelled, so the wording of the screens is the
// logic of the trick.
constexpr int kTour = 117;

// The OUI button's screens: step k is shown by a press at "instruction k".
const Script script = {11, {
    {{  // "instruction 1"
        {100, "INSTRUCTION POUR LA PERSONNE   "},
        {120, "   "},
        {140, "   "},
        {160, "Veuillez sortir du jeu dix cartes et mélangez les... Maintenant,  "},
        {180, "distribuez vos cartes en trois piles de trois cartes chacune, en    "},
        {200, "allant de la gauche vers la droite et conservez la dixième en main.   "},
        {220, "   "},
        {240, "Prenez connaissance de cette carte pour vous en souvenir.   "},
        {260, "(Exemple : NEUF de CARREAU).   "},
        {280, "Placez cette carte sur le paquet du milieu. "},
    }},
    {{  // "instruction 2"
        {100, "INSTRUCTION POUR LA PERSONNE   "},
        {120, "   "},
        {140, "Prenez le paquet de gauche (3 cartes) et mettez-le sur le paquet   "},
        {160, "du milieu (4 cartes).  Prenez ce nouveau paquet (7 cartes) et  "},
        {180, "mettez-le sur le paquet de droite (3 cartes), puis prenez le paquet   "},
        {200, "(dix cartes) en main.   "},
    }},
    {{  // "instruction 3"
        {100, "INSTRUCTION POUR LA PERSONNE  "},
        {120, "   "},
        {140, "Distribuez une par une les cartes en une pile tout en épelant      "},
        {160, "secrètement la famille de votre carte (CARREAU dans notre exemple).    "},
        {180, "Une carte pour chaque lettre. A moins que vous souhaitiez tricher    "},
        {200, "et épeler une famille différente (COEUR, PIQUE ou TREFLE).    "},
        {220, "Mettez le reste du paquet sur la pile et reprenez les cartes en main.   "},
        {240, "Distribuez une par une les cartes en une pile tout en épelant    "},
        {260, "secrètement la couleur de votre carte (ROUGE dans notre exemple).    "},
        {280, "Une carte pour chaque lettre. Vous pouvez tricher en épelant NOIRE.   "},
    }},
    {{  // "instruction 4"
        {100, "INSTRUCTION POUR LA PERSONNE   "},
        {120, "   "},
        {140, "Mettez le reste du paquet sur la pile et reprenez les cartes en main.   "},
        {160, "Distribuez une par une les cartes en une pile tout en épelant    "},
        {180, "secrètement la valeur de votre carte (NEUF dans notre exemple).    "},
        {200, "Une carte pour chaque lettre. Vous pouvez tricher en épelant une    "},
        {220, "autre valeur.   "},
        {240, "Mettez le reste du paquet sur la pile et reprenez les cartes en main.   "},
    }},
    {{  // "instruction 5"
        {100, "INSTRUCTION POUR LA PERSONNE   "},
        {120, "   "},
        {140, "Distribuez une par une les cartes en une pile tout en épelant    "},
        {160, "ouvertement le mot   "},
        {160, "                   TRICHERIE   ", qRgb(250, 0, 0)},
        {160, "                             Une carte pour chaque lettre du mot.   ", scriptTextColour},
    }},
    {{  // "instruction 6"
        {100, "INSTRUCTION POUR LA PERSONNE   "},
        {120, "   "},
        {140, "   "},
        {160, "Maintenant, retournez la première carte du paquet...     "},
        {180, "           C'est votre carte!   "},
    }},
}};

// The trick timer's flickering circles.
const CircleAnimation circles = {{{400, 60}}, {circle(60), circle(30)}};

} // namespace

// Script and circles are registered outside the lambda, so starting the trick again does not add
// them a second time.
void installerTour117(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        // The 11 matches the first value of the script above.
        startOuiScript(fenetre, 11);
        // These lines address the magician; the spectator's own instructions begin with the first
        // press of OUI.
        printLines(*fenetre.page, {
            "INSTRUCTION POUR LE MAGICIEN ",
            "   ",
            "Veuillez prendre un jeu de cartes et le confier   ",
            "à un spectateur.  ",
        });
        fenetre.Timer1->setEnabled(true);
    });
    // The piles of the first two screens leave the chosen card 4th from the top of ten. Dealing a
    // word reverses the cards dealt, and the rest goes on top. Any suit has at least 4 letters, so
    // the card becomes 7th; ROUGE and NOIRE both have 5, which makes it 2nd; any value has at
    // least 2 letters, which makes it 9th. TRICHERIE has 9 letters, so the card is dealt last and
    // lies on top of the pile. Changing a word or a step of dealing breaks this count.
    addOuiScript(fenetre, kTour, script);
    addCircles(fenetre, kTour, circles);
}

} // namespace cards
