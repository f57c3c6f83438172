// N°93 "La carte épelée": an OUI-button script; the spectator spells the name of a card
// thought of among six, dealing a card for each letter.
#include "cards/cartes.h"
#include "cards/ouiscripts.h"
#include "cards/scenes.h"

namespace cards {

namespace {

constexpr int kTour = 93;

// The OUI button's screens: step k is shown by a press at "instruction k".
const Script script = {12, {
    {{  // "instruction 1"
        {100, "INSTRUCTION POUR LE MAGICIEN   "},
        {120, "   "},
        {140, "Veuillez replacer les 6 cartes dans le jeu et mélanger.   "},
        {160, "Maintenant confiez le jeu au spectateur.   "},
    }},
    {{  // "instruction 2"
        {100, "INSTRUCTION POUR LA PERSONNE   "},
        {120, "   "},
        {140, "Vous allez épeler de tête le nom de votre carte et    "},
        {160, "pour chaque lettre je vous demande de poser une carte    "},
        {180, "sur la table.   "},
    }},
    {{  // "instruction 3"
        {100, "INSTRUCTION POUR LA PERSONNE  "},
        {120, "   "},
        {140, "Veuillez prendre en main, sans la regarder,     "},
        {160, "la dernière carte que vous venez de poser sur la table.   "},
        {180, "Vous êtes excellent.   "},
        {200, "Veuillez nommer votre carte à voix haute. Merci.    "},
    }},
    {{  // "instruction 4"
        {100, "INSTRUCTION POUR LA PERSONNE   "},
        {120, "   "},
        {140, "Veuillez regarder la carte que vous tenez dans    "},
        {160, "votre main. C'est bien votre carte, vous confirmez.    "},
        {180, "Merci d'avoir participé.   "},
        {200, "Vous êtes une personne très sympathique.   "},
    }},
}};

} // namespace

void installerTour93(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        startOuiScript(fenetre, 12);
        printLines(*fenetre.page, {
            "INSTRUCTION POUR LE MAGICIEN   ",
            "   ",
            "Veuillez prendre un jeu de cartes et sortir 6 cartes.   ",
            "Montrez-les à un spectateur qui doit mentalement penser     ",
            "à l'une de ces cartes et ne doit plus changer d'avis    ",
            "une fois son choix fait.  ",
        });
    });
    addOuiScript(fenetre, kTour, script);
}

} // namespace cards
