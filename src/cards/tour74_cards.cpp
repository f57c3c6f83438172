// N°74 "Elimination parfaite", the cards: a press takes the card away, in every part of
// the trick; the instructions, not the cards, say which row to take from.
#include "cards/cardevents.h"
#include "cards/cartes.h"
#include "cards/layouts.h"

namespace cards {

namespace {

bool dansLesRangees(const QString& carte)
{
    for (const CardPlace& place : rows74())
        if (carte == QLatin1String(place.card))
            return true;
    return false;
}

void enlever(Cartes& fenetre, const QString& carte)
{
    // Not tied to one caption: the six parts share the same cards. A text page, which
    // may keep a trick caption, is another matter.
    if (fenetre.codetour != QLatin1String("A74") || !fenetre.etattour.isEmpty() || !fenetre.titrepage.isEmpty())
        return;
    fenetre.carte(carte)->setVisible(false);
}

} // namespace

void installerCartes74(Cartes& fenetre)
{
    ReactionsCartes reactions;
    reactions.porte = dansLesRangees;
    reactions.gauche = [&fenetre](const QString& carte) { enlever(fenetre, carte); };
    installerReactionsCartes(fenetre, 74, std::move(reactions));
}

} // namespace cards
