// N°122 "Le paquet des 25", part 1 of 2: twenty-five cards in a 5 x 5 grid on the green
// page. The cards of the grid: a left press brings the card to the front so that it shows
// whole, in either part of the trick. The second part (2/2) lays the same cards with the rows and
// columns exchanged.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/partscreens.h"
#include "cards/reactionhelpers.h"
#include "platform/controls.h"

namespace cards {

namespace {

constexpr int kTour = 122;

// The 5 x 5 grid of part 1, row by row, and the same cards with rows and columns
// exchanged (part 2).
const CardLayout& grid122()
{
    static const CardLayout layout = {
        {"cardqc", 30, 10},
        {"card7h", 135, 10},
        {"card5s", 240, 10},
        {"cardjd", 345, 10},
        {"card9h", 450, 10},
        {"card3c", 30, 72},
        {"card8s", 135, 72},
        {"cardjh", 240, 72},
        {"card4s", 345, 72},
        {"card2d", 450, 72},
        {"card10d", 30, 134},
        {"card8h", 135, 134},
        {"card2c", 240, 134},
        {"cardkh", 345, 134},
        {"cardas", 450, 134},
        {"card5c", 30, 196},
        {"cardks", 135, 196},
        {"cardqh", 240, 196},
        {"card7c", 345, 196},
        {"card3h", 450, 196},
        {"cardkd", 30, 258},
        {"cardah", 135, 258},
        {"card9s", 240, 258},
        {"card3d", 345, 258},
        {"card6s", 450, 258},
    };
    return layout;
}

const CardLayout& grid122Transposed()
{
    static const CardLayout layout = {
        {"cardqc", 30, 10},
        {"card3c", 135, 10},
        {"card10d", 240, 10},
        {"card5c", 345, 10},
        {"cardkd", 450, 10},
        {"card7h", 30, 72},
        {"card8s", 135, 72},
        {"card8h", 240, 72},
        {"cardks", 345, 72},
        {"cardah", 450, 72},
        {"card5s", 30, 134},
        {"cardjh", 135, 134},
        {"card2c", 240, 134},
        {"cardqh", 345, 134},
        {"card9s", 450, 134},
        {"cardjd", 30, 196},
        {"card4s", 135, 196},
        {"cardkh", 240, 196},
        {"card7c", 345, 196},
        {"card3d", 450, 196},
        {"card9h", 30, 258},
        {"card2d", 135, 258},
        {"cardas", 240, 258},
        {"card3h", 345, 258},
        {"card6s", 450, 258},
    };
    return layout;
}

const QString partie1sur2 = QStringLiteral("Tour N° 122 : Le paquet des 25 (1/2)");
const QString partie2sur2 = QStringLiteral("Tour N° 122 : Le paquet des 25 (2/2)");

// N°122's block of changepartie2 (to part 2, the grid transposed) and of changepartie3
// (back to part 1): the page is not reset, the cards are laid again over it.
void changerPartie(Cartes& fenetre, const QString& caption, const CardLayout& grille)
{
    fenetre.setTitrefenetre(caption);
    fenetre.imagepage->hide();
    layCards(fenetre, grille, Face::Up, Stacking::ToFront);
}

void installerCartes122(Cartes& fenetre)
{
    CardReactions reactions;
    reactions.carries = [](const QString& carte) { return placeIn(grid122(), carte) >= 0; };
    reactions.leftDown = [&fenetre](const QString& carte) {
        // Both parts show the grid, so no caption is asked for; a text page is another matter.
        if (fenetre.runningTrick() == kTour && fenetre.titrepage.isEmpty())
            fenetre.card(carte)->bringToFront();
    };
    addCardReactions(fenetre, kTour, std::move(reactions));
}

} // namespace

void installerTour122(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        layCards(fenetre, grid122(), Face::Up, Stacking::ToFront);
    });
    installerCartes122(fenetre);
    addPartScreens(
        fenetre, kTour,
        {{partie1sur2, {}, [](Cartes& f) { changerPartie(f, partie2sur2, grid122Transposed()); }},
         {partie2sur2, [](Cartes& f) { changerPartie(f, partie1sur2, grid122()); }, {}}});
}

} // namespace cards
