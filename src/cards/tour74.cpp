// N°74 "Elimination parfaite", step 1 of 6: the spades and the clubs face down in two rows,
// with the first instruction on the band below. The cards: a press takes the card away, in
// every part of the trick; the instructions, not the cards, say which row to take from.
#include "cards/cardevents.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/layouts.h"
#include "cards/tours.h"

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

void installerCartes74(Cartes& fenetre)
{
    ReactionsCartes reactions;
    reactions.porte = dansLesRangees;
    reactions.gauche = [&fenetre](const QString& carte) { enlever(fenetre, carte); };
    installerReactionsCartes(fenetre, 74, std::move(reactions));
}

} // namespace

void installerTour74(Cartes& fenetre)
{
    fenetre.setTrickStart(74, [&fenetre] {
        commencer(fenetre, 74);
        fenetre.etattour.clear();
        poserCartes(fenetre, rows74(), Face::Down, Stacking::ToFront);

        montrerImagepage(fenetre, 418, 100, 320);
        platform::Surface& bande = *fenetre.imagepage;
        bande.setForeColor(QColor(255, 255, 255));
        bande.setFontName(QStringLiteral("Times New Roman"));
        bande.setFontSize(12);
        bande.cls();
        const QString lignes[] = {QStringLiteral("Choisissez un nombre de cartes dans la rangée du haut "),
                                  QStringLiteral("que vous désirez laisser à l'écran."),
                                  QStringLiteral("Moyen : Cliquer sur une carte la fait disparaître."), QString()};
        for (const QString& ligne : lignes) {
            bande.tab(5);
            bande.print(ligne);
        }
        bande.setForeColor(QColor(250, 10, 30));
        bande.tab(5);
        bande.print(QStringLiteral("Passez à la page suivante 2/6"));
    });
    installerCartes74(fenetre);
}

} // namespace cards
