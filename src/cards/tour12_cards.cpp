// N°12 "Ordivision", the court cards of the grid: the left button puts the spectator on a
// card (a yellow frame, and before the first instruction the parity letter the Magnéto
// reads), the right button eliminates it (blurred), a double click brings it back.
#include "app/magneto.h"
#include "cards/carddata.h"
#include "cards/cartes.h"
#include "cards/reactionscartes.h"

namespace cards {

namespace {

void placerSpectateur(Cartes& fenetre, const QString& carte)
{
    if (fenetre.onTrickScreen(12))
        app::placerSpectateur(fenetre, app::placeMagneto(carte));
}

void eliminer(Cartes& fenetre, const QString& carte)
{
    if (!fenetre.onTrickScreen(12))
        return;
    fenetre.carte(carte)->setBitmap(visageFlou12(carte));
    app::quitterPlace(fenetre, app::placeMagneto(carte));
}

void ramener(Cartes& fenetre, const QString& carte)
{
    if (!fenetre.onTrickScreen(12))
        return;
    fenetre.carte(carte)->setBitmap(cardFace(carte));
    app::quitterPlace(fenetre, app::placeMagneto(carte));
}

} // namespace

void installerCartes12(Cartes& fenetre)
{
    ReactionsCartes reactions;
    reactions.porte = [](const QString& carte) { return app::placeMagneto(carte) >= 0; };
    reactions.gauche = [&fenetre](const QString& carte) { placerSpectateur(fenetre, carte); };
    reactions.droite = [&fenetre](const QString& carte) { eliminer(fenetre, carte); };
    reactions.dblClick = [&fenetre](const QString& carte) { ramener(fenetre, carte); };
    ajouterReactionsCartes(fenetre, 12, std::move(reactions));
}

} // namespace cards
