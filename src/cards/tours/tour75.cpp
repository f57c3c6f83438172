// N°75 "Impossible découverte": the spectator chooses a card and the computer claims to know
// it; the whole deck then appears, so that it stands on the screen whatever it was.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/instructions.h"
#include "cards/tours.h"

namespace cards {

namespace {

// The whole deck face up in two rows at top 118 and 223.
const CardLayout& deckRows75()
{
    // The deck of N°52 in the same order, lower on the page.
    static const CardLayout layout = {
        {"card3c", 102, 118},
        {"card10d", 119, 118},
        {"card2s", 134, 118},
        {"cardqh", 151, 118},
        {"card5c", 164, 118},
        {"card7h", 179, 118},
        {"cardas", 193, 118},
        {"card9c", 210, 118},
        {"card8d", 225, 118},
        {"cardjs", 238, 118},
        {"card4h", 249, 118},
        {"cardkc", 265, 118},
        {"cardad", 277, 118},
        {"cardqd", 291, 118},
        {"card7c", 303, 118},
        {"card10h", 318, 118},
        {"card4s", 331, 118},
        {"card5d", 346, 118},
        {"cardkh", 360, 118},
        {"card3s", 371, 118},
        {"cardjd", 387, 118},
        {"card9s", 399, 118},
        {"card2h", 413, 118},
        {"card8c", 431, 118},
        {"cardah", 446, 118},
        {"card7s", 459, 118},
        {"card6c", 101, 223},
        {"card8h", 117, 223},
        {"cardks", 130, 223},
        {"card5s", 142, 223},
        {"card6h", 156, 223},
        {"cardqc", 170, 223},
        {"card8s", 182, 223},
        {"card3d", 196, 223},
        {"card7d", 210, 223},
        {"card10s", 224, 223},
        {"cardjh", 238, 223},
        {"card2c", 250, 223},
        {"card9d", 266, 223},
        {"card4c", 279, 223},
        {"card3h", 294, 223},
        {"card10c", 309, 223},
        {"card4d", 324, 223},
        {"card5h", 337, 223},
        {"cardjc", 352, 223},
        {"card9h", 364, 223},
        {"card2d", 379, 223},
        {"cardac", 392, 223},
        {"cardkd", 407, 223},
        {"card6s", 419, 223},
        {"card6d", 432, 223},
        {"cardqs", 445, 223},
    };
    return layout;
}

} // namespace

void installerTour75(Cartes& fenetre)
{
    fenetre.setTrickStart(75, [&fenetre] {
        fenetre.commonStart(75);
        jouerInstructions({
            {" Invitez un spectateur à choisir une carte.", Destinataire::Magicien, {}},
            {"Comme je connais votre carte, elle va s'afficher à l'écran", Destinataire::Spectateur,
             [&fenetre] { poserCartes(fenetre, deckRows75(), Face::Up, Stacking::ToFront); }},
        });
    });
}

} // namespace cards
