// N°84 "La carte invisible": an OUI-button script; the computer talks the spectator into
// thinking of a card, finds it in a virtual deck, and the magician shows it reversed.
#include "cards/cartes.h"
#include "cards/scenes.h"
#include "cards/tours.h"

namespace cards {

void installerTour84(Cartes& fenetre)
{
    fenetre.setTrickStart(84, [&fenetre] {
        commencer(fenetre, 84);
        commencerScriptOui(fenetre, 10);
        imprimerLignes(*fenetre.page, {
            "Monsieur le magicien, veuillez sortir de votre poche   ",
            "le jeu de cartes que je vous ai demandé d'apporter   ",
            "   ",
            "Posez-le sur la table à coté de moi. Maintenant, invitez   ",
            "une personne à participer à une étrange expérience.   ",
        });
    });
}

} // namespace cards
