// N°75 "Impossible découverte": the spectator chooses a card and the computer claims to know
// it; the whole deck then appears, so that it stands on the screen whatever it was.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/instructions.h"
#include "cards/scenes.h"
#include "cards/tours.h"

namespace cards {

void installerTour75(Cartes& fenetre)
{
    fenetre.setTrickStart(75, [&fenetre] {
        commencer(fenetre, 75);
        jouerInstructions({
            {" Invitez un spectateur à choisir une carte.", Destinataire::Magicien, {}},
            {"Comme je connais votre carte, elle va s'afficher à l'écran", Destinataire::Spectateur,
             [&fenetre] { poserCartes(fenetre, deckRows75(), Face::Up, Stacking::ToFront); }},
        });
    });
}

} // namespace cards
