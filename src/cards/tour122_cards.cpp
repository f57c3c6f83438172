// N°122 "Le paquet des 25", the cards of the grid: a left press brings the card to the
// front so that it shows whole, in either part of the trick.
#include "cards/cartes.h"
#include "cards/reactionscartes.h"

namespace cards {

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

} // namespace cards
