// N°91 "La carte du spectateur": an OUI-button script; the chosen card is found by dealing
// as many cards as the value the spectator reads aloud.
#include "cards/cartes.h"
#include "cards/scenes.h"
#include "cards/tours.h"

namespace cards {

void installerTour91(Cartes& fenetre)
{
    fenetre.setTrickStart(91, [&fenetre] {
        commencer(fenetre, 91);
        commencerScriptOui(fenetre, 12);
        imprimerLignes(*fenetre.page, {
            "INSTRUCTION :        ",
            "   ",
            "Voulez-vous commencer ?   ",
            "Cliquez sur le bouton OUI.   ",
        });
        fenetre.Timer1->setEnabled(true);
    });
}

} // namespace cards
