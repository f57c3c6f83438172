// N°68 "Le tour des 20 cartes", part 1 of 2: one of three layouts of ten overlapping pairs.
// In each overlapping pair, the left button puts the pressed card on top of its
// partner and the right button under it, so the spectator can read both cards of a pair.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/reactionscartes.h"
#include "cards/tours.h"

namespace cards {

namespace {

// The card lies in the layout shown on part 1.
bool dansLaDonne(const Cartes& fenetre, const QString& carte)
{
    if (!fenetre.onTrickScreen(68))
        return false;
    bool nombre = false;
    const int layout = fenetre.compteurdejeu.toInt(&nombre);
    return nombre && placeDans(pairs68(layout), carte) >= 0;
}

void installerCartes68(Cartes& fenetre)
{
    ReactionsCartes reactions;
    reactions.porte = [](const QString& carte) {
        for (int layout = 1; layout <= layoutCount68; ++layout)
            if (placeDans(pairs68(layout), carte) >= 0)
                return true;
        return false;
    };
    reactions.gauche = [&fenetre](const QString& carte) {
        if (dansLaDonne(fenetre, carte))
            fenetre.carte(carte)->bringToFront();
    };
    reactions.droite = [&fenetre](const QString& carte) {
        if (dansLaDonne(fenetre, carte))
            fenetre.carte(carte)->sendToBack();
    };
    ajouterReactionsCartes(fenetre, 68, std::move(reactions));
}

} // namespace

void installerTour68(Cartes& fenetre)
{
    fenetre.setTrickStart(68, [&fenetre] {
        commencer(fenetre, 68);
        const int layout = tirerAuHasard(layoutCount68, 1);
        fenetre.compteurdejeu = QString::number(layout);
        poserCartes(fenetre, pairs68(layout), Face::Up, Stacking::ToFront);
        montrerImagepage(fenetre, 407, 100, 320);
    });
    installerCartes68(fenetre);
}

} // namespace cards
