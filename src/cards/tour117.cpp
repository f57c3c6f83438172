// N°117 "Tricherie": an OUI-button script; the spectator spells suit, colour and value of
// his card, lying as he likes, and the word TRICHERIE brings it to the top all the same.
#include "cards/cartes.h"
#include "cards/scenes.h"
#include "cards/tours.h"

namespace cards {

void installerTour117(Cartes& fenetre)
{
    fenetre.setTrickStart(117, [&fenetre] {
        commencer(fenetre, 117);
        commencerScriptOui(fenetre, 11);
        imprimerLignes(*fenetre.page, {
            "INSTRUCTION POUR LE MAGICIEN ",
            "   ",
            "Veuillez prendre un jeu de cartes et le confier   ",
            "à un spectateur.  ",
        });
        fenetre.Timer1->setEnabled(true);
    });
}

} // namespace cards
