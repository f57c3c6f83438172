// N°68 "Le tour des 20 cartes", part 1 of 2: one of three layouts of ten overlapping pairs.
// In each overlapping pair, the left button puts the pressed card on top of its
// partner and the right button under it, so the spectator can read both cards of a pair.
// The second part (2/2) lays the same twenty cards on a 5 x 4 grid, where the rows the spectator
// names give the pair.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/partscreens.h"
#include "cards/reactionhelpers.h"
#include "platform/controls.h"
#include <array>

namespace cards {

namespace {

constexpr int kTour = 68;

constexpr int layoutCount68 = 3;

// Layout k (1..3) as ten pairs, each pair back card then front card, top row first;
// empty for another k.
const CardLayout& pairs68(int layout)
{
    // Each pair: the back card, then the front card 20 pixels right and 36 lower.
    static const std::vector<CardLayout> layouts = {
        {
            {"cardqs", 10, 20},
            {"card7d", 30, 56},
            {"card10h", 115, 20},
            {"cardas", 135, 56},
            {"cardkd", 220, 20},
            {"card8h", 240, 56},
            {"cardac", 325, 20},
            {"cardjs", 345, 56},
            {"card9h", 430, 20},
            {"card10s", 450, 56},
            {"cardah", 30, 190},
            {"card8c", 50, 226},
            {"cardqc", 135, 190},
            {"cardad", 155, 226},
            {"cardjh", 240, 190},
            {"card10c", 260, 226},
            {"card9d", 345, 190},
            {"cardjc", 365, 226},
            {"card8d", 450, 190},
            {"cardks", 470, 226},
        },
        {
            {"cardkh", 10, 20},
            {"card8c", 30, 56},
            {"card10c", 115, 20},
            {"card10h", 135, 56},
            {"cardkc", 220, 20},
            {"cardad", 240, 56},
            {"card7h", 325, 20},
            {"card7c", 345, 56},
            {"card9h", 430, 20},
            {"cardqh", 450, 56},
            {"cardjs", 30, 190},
            {"cardkd", 50, 226},
            {"card7s", 135, 190},
            {"card10d", 155, 226},
            {"cardas", 240, 190},
            {"cardjd", 260, 226},
            {"cardah", 345, 190},
            {"card7d", 365, 226},
            {"cardqc", 450, 190},
            {"cardjh", 470, 226},
        },
        {
            {"cardjd", 10, 20},
            {"card10d", 30, 56},
            {"cardqd", 115, 20},
            {"cardjs", 135, 56},
            {"card7d", 220, 20},
            {"card8h", 240, 56},
            {"card10s", 325, 20},
            {"cardqh", 345, 56},
            {"cardah", 430, 20},
            {"card7s", 450, 56},
            {"card9c", 30, 190},
            {"cardkh", 50, 226},
            {"card7h", 135, 190},
            {"card8c", 155, 226},
            {"card10h", 240, 190},
            {"card8d", 260, 226},
            {"cardkd", 345, 190},
            {"card9s", 365, 226},
            {"card7c", 450, 190},
            {"cardks", 470, 226},
        },
    };
    return layoutNumber(layouts, layout);
}

const QString partie1sur2 = QStringLiteral("Tour N° 68 : Le tour des 20 cartes (1/2)");
const QString partie2sur2 = QStringLiteral("Tour N° 68 : Le tour des 20 cartes (2/2)");

// The grid of the second part (2/2) for layout "1", "2" or "3" (compteurdejeu); empty for another value.
const CardLayout& grille68(const QString& layout)
{
    static const std::array<CardLayout, 3> grilles = [] {
        const char* const cartes[3][4][5] = {
            {{"cardqs", "cardqc", "cardkd", "cardad", "card9d"},
             {"card9h", "card10h", "card7d", "cardah", "card10s"},
             {"cardac", "card8c", "cardjs", "cardjh", "card8h"},
             {"card8d", "cardas", "cardks", "card10c", "cardjc"}},
            {{"cardjs", "cardas", "cardqc", "cardjd", "cardkh"},
             {"card10c", "card7h", "cardkd", "cardah", "card10h"},
             {"card9h", "card7d", "cardqh", "cardkc", "cardjh"},
             {"card7s", "card7c", "card10d", "cardad", "card8c"}},
            {{"card8h", "cardkh", "card8c", "card9c", "cardqh"},
             {"cardks", "card7s", "card7d", "card9s", "card7c"},
             {"card10d", "cardkd", "cardjd", "card8d", "card7h"},
             {"cardjs", "cardah", "cardqd", "card10h", "card10s"}},
        };
        std::array<CardLayout, 3> all;
        for (int k = 0; k < 3; ++k)
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 5; ++c)
                    all[k].push_back({cartes[k][r][c], 30 + 105 * c, 4 + 102 * r});
        return all;
    }();
    static const CardLayout aucune;
    for (int k = 1; k <= 3; ++k)
        if (layout == QString::number(k))
            return grilles[k - 1];
    return aucune;
}

int numeroDisposition(const QString& layout)
{
    for (int k = 1; k <= layoutCount68; ++k)
        if (layout == QString::number(k))
            return k;
    return 0;
}

void montrerBandePartie1(Cartes& fenetre)
{
    showImagepage(fenetre, 407, 100, 320);
}

// N°68's block of changepartie2: part 1 to part 2.
void changepartie2(Cartes& fenetre)
{
    fenetre.setTitrefenetre(partie2sur2);
    fenetre.imagepage->hide();
    for (platform::ImageControl* carte : fenetre.cards52())
        carte->hide();
    layCards(fenetre, grille68(fenetre.compteurdejeu), Face::Up, Stacking::AsLaid);
    showImagepage(fenetre, 408, 590, 10);
}

// N°68's block of changepartie3: back to part 1, the same layout at the same places.
void changepartie3(Cartes& fenetre)
{
    fenetre.setTitrefenetre(partie1sur2);
    const int layout = numeroDisposition(fenetre.compteurdejeu);
    if (layout != 0)
        layCards(fenetre, pairs68(layout), Face::Up, Stacking::ToFront);
    montrerBandePartie1(fenetre);
}

// The card lies in the layout shown on part 1.
bool dansLaDonne(const Cartes& fenetre, const QString& carte)
{
    if (!fenetre.onTrickScreen(kTour))
        return false;
    bool nombre = false;
    const int layout = fenetre.compteurdejeu.toInt(&nombre);
    return nombre && placeIn(pairs68(layout), carte) >= 0;
}

void installerCartes68(Cartes& fenetre)
{
    CardReactions reactions;
    reactions.carries = [](const QString& carte) {
        for (int layout = 1; layout <= layoutCount68; ++layout)
            if (placeIn(pairs68(layout), carte) >= 0)
                return true;
        return false;
    };
    reactions.leftDown = [&fenetre](const QString& carte) {
        if (dansLaDonne(fenetre, carte))
            fenetre.card(carte)->bringToFront();
    };
    reactions.rightDown = [&fenetre](const QString& carte) {
        if (dansLaDonne(fenetre, carte))
            fenetre.card(carte)->sendToBack();
    };
    addCardReactions(fenetre, kTour, std::move(reactions));
}

} // namespace

void installerTour68(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        const int layout = randomDraw(layoutCount68, 1);
        fenetre.compteurdejeu = QString::number(layout);
        layCards(fenetre, pairs68(layout), Face::Up, Stacking::ToFront);
        montrerBandePartie1(fenetre);
    });
    installerCartes68(fenetre);
    addPartScreens(fenetre, kTour, {{partie1sur2, {}, changepartie2}, {partie2sur2, changepartie3, {}}});
}

} // namespace cards
