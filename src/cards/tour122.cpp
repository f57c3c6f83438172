// N°122 "Le paquet des 25", part 1 of 2: twenty-five cards in a 5 x 5 grid on the green
// page. The cards of the grid: a left press brings the card to the front so that it shows
// whole, in either part of the trick.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/reactionscartes.h"
#include "cards/tours.h"

namespace cards {

namespace {

void installerCartes122(Cartes& fenetre)
{
    ReactionsCartes reactions;
    reactions.porte = [](const QString& carte) { return placeDans(grid122(), carte) >= 0; };
    reactions.gauche = [&fenetre](const QString& carte) {
        // Both parts show the grid, so no caption is asked for; a text page is another matter.
        if (fenetre.codetour == QLatin1String("A122") && fenetre.titrepage.isEmpty())
            fenetre.carte(carte)->bringToFront();
    };
    ajouterReactionsCartes(fenetre, 122, std::move(reactions));
}

} // namespace

void installerTour122(Cartes& fenetre)
{
    fenetre.setTrickStart(122, [&fenetre] {
        commencer(fenetre, 122);
        poserCartes(fenetre, grid122(), Face::Up, Stacking::ToFront);
    });
    installerCartes122(fenetre);
}

} // namespace cards
