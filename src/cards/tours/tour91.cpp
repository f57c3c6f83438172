// N°91 "La carte du spectateur": an OUI-button script; the chosen card is found by dealing
// as many cards as the value the spectator reads aloud.
#include "cards/cartes.h"
#include "cards/circles.h"
#include "cards/ouiscripts.h"
#include "cards/scenes.h"
#include "platform/timer.h"

namespace cards {

namespace {

// Handed to every registration call below and to commonStart, so the start, the script and the
// circles all hang on the same trick. It has to equal the .number of the row naming
// installerTour91 in the trick table, which is written separately.
constexpr int kTour = 91;

// The OUI button's screens: step k is shown by a press at "instruction k".
const Script script = {12, {
    {{  // "instruction 1"
        {100, "INSTRUCTION POUR LE MAGICIEN.         "},
        {120, "   "},
        {140, "Veuillez prendre un jeu de cartes et le mélanger.   "},
        {160, "   "},
        {180, "Invitez un spectateur à choisir une carte. "},
    }},
    {{  // "instruction 2"
        {100, "INSTRUCTION POUR LA PERSONNE         "},
        {120, "   "},
        {140, "Vous devez montrer votre carte à des personnes de confiance.   "},
        {160, "   "},
        {180, "Veuillez replacer votre carte sur le jeu et   "},
        {200, "couper en complétant la coupe.   "},
        {220, "Retournez le jeu et refaites plusieurs coupes. "},
    }},
    {{  // "instruction 3"
        {100, "INSTRUCTION POUR LE MAGICIEN         "},
        {120, "   "},
        {140, "Au lieu de laisser le spectateur faire tout le travail,     "},
        {160, "vous pouvez aussi couper puis mélanger le jeu.  "},
    }},
    {{  // "instruction 4"
        {100, "INSTRUCTION POUR LA PERSONNE        "},
        {120, "   "},
        {140, "Si j'ai bon souvenir ce n'est pas votre premier tour  "},
        {160, "de brivane auquel vous participez. De toute manière j'ai   "},
        {180, "confiance en vous. Vous êtes très sympathique et souriant.    "},
        {200, "Aussi, comme aujourd'hui, nous sommes le ", 0, 0, FollowedByDate},
        {220, "vous allez m'aider. "},
    }},
    {{  // "instruction 5"
        {100, "INSTRUCTION POUR LA PERSONNE         "},
        {120, "   "},
        {140, "Pouvez-vous jeter un oeil sur la dernière carte du jeu et    "},
        {160, "m'annoncer à voix forte sa valeur. Attention! un valet = 11,  "},
        {180, "une dame = 12 et un roi = 13. "},
    }},
    {{  // "instruction 6"
        {100, "INSTRUCTION POUR LA PERSONNE         "},
        {120, "   "},
        {140, "Pouvez-vous répéter car je n'ai pas bien entendu ?   "},
    }},
    {{  // "instruction 7"
        {100, "INSTRUCTION POUR LA PERSONNE         "},
        {120, "   "},
        {140, "Inutile de crier, je ne suis pas sourd comme un pot.   "},
        {160, "   "},
        {180, "Résumons. Vous avez choisi une carte. Le jeu a été mélangé "},
        {200, "puis coupé à plusieurs reprises. Maintenant, je vous invite   "},
        {220, "à distribuer sur la table autant de cartes que le chiffre "},
        {240, "que vous venez d'annoncer.  "},
    }},
    {{  // "instruction 8"
        {100, "INSTRUCTION POUR LA PERSONNE         "},
        {120, "   "},
        {140, "Résumons. En principe, si mon évaluation est bonne,    "},
        {160, "la dernière distribuée sera votre carte.  "},
        {180, "J'en ai l'intime conviction.  "},
        {200, "   "},
        {220, "Pouvez-vous confirmer ? "},
    }},
}};

// The trick timer's flickering circles.
const CircleAnimation circles = {{{450, 350}}, {randomCircle(50), ellipse(80), circle(30)}};

} // namespace

// Hands over three things under kTour: a start handler, the OUI screens and the circles. Nothing
// is printed while installing; that waits for the start handler to run. The handler captures the
// window by reference, so it must not be called once that window is gone.
void installerTour91(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        // The 12 repeats the first value of script above; the two are written separately, so
        // change them together. N°93 pairs its own values the same way.
        startOuiScript(fenetre, 12);
        // This opening page is not one of the script's eight screens: the first press on OUI, at
        // "instruction 1", replaces the invitation with the first of them. Unlike the script's
        // lines, these carry no numbers of their own.
        printLines(*fenetre.page, {
            "INSTRUCTION :        ",
            "   ",
            "Voulez-vous commencer ?   ",
            "Cliquez sur le bouton OUI.   ",
        });
        // Enabled after the opening text is printed. N°89, which also has circles, ends its start
        // the same way, while N°93 has none and leaves the timer alone.
        fenetre.Timer1->setEnabled(true);
    });
    // script and circles are constants at namespace scope, so they last as long as the program and
    // stay valid if a handler refers to them later.
    addOuiScript(fenetre, kTour, script);
    addCircles(fenetre, kTour, circles);
}

} // namespace cards
