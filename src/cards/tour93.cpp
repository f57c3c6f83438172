// N°93 "La carte épelée": an OUI-button script; the spectator spells the name of a card
// thought of among six, dealing a card for each letter.
#include "cards/cartes.h"
#include "cards/scenes.h"
#include "cards/tours.h"

namespace cards {

void installerTour93(Cartes& fenetre)
{
    fenetre.setTrickStart(93, [&fenetre] {
        commencer(fenetre, 93);
        commencerScriptOui(fenetre, 12);
        imprimerLignes(*fenetre.page, {
            "INSTRUCTION POUR LE MAGICIEN   ",
            "   ",
            "Veuillez prendre un jeu de cartes et sortir 6 cartes.   ",
            "Montrez-les à un spectateur qui doit mentalement penser     ",
            "à l'une de ces cartes et ne doit plus changer d'avis    ",
            "une fois son choix fait.  ",
        });
    });
}

} // namespace cards
