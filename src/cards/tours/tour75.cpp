// N°75 "Impossible découverte": the spectator chooses a card and the computer claims to know
// it; the whole deck then appears, so that it stands on the screen whatever it was.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/instructions.h"
#include "cards/tours/tour52.h"

namespace cards {

namespace {

constexpr int kTour = 75;

// The whole deck face up as N°52 lays it, 65 pixels further right and its two rows
// closer, at top 118 and 223.
const CardLayout& deckRows75()
{
    static const CardLayout layout = [] {
        CardLayout shifted = deckRows52();
        const int firstRowTop = shifted.front().top;
        for (CardPlace& place : shifted) {
            place.left += 65;
            place.top = place.top == firstRowTop ? 118 : 223;
        }
        return shifted;
    }();
    return layout;
}

} // namespace

void installerTour75(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        playInstructions({
            {" Invitez un spectateur à choisir une carte.", Recipient::Magician, {}},
            {"Comme je connais votre carte, elle va s'afficher à l'écran", Recipient::Spectator,
             [&fenetre] { layCards(fenetre, deckRows75(), Face::Up, Stacking::ToFront); }},
        });
    });
}

} // namespace cards
