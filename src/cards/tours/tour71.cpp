// N°71 "Les cartes devinées": one of five 3 x 3 layouts.
#include "cards/cartes.h"
#include "cards/figures.h"

namespace cards {

namespace {

constexpr int kTour = 71;

// Upper bound of the draw below, so it has to match the number of blocks in grid71. If it were
// larger, some starts would draw a number with no layout and lay no cards.
constexpr int layoutCount71 = 5;

// Layout k (1..5), a 3 x 3 grid row by row.
const CardLayout& grid71(int layout)
{
    // Built once, on the first call, so the returned reference stays valid. A block's position is
    // its number, counted from 1: layout 5 is the last block, starting with cardqh. Columns are
    // 100 apart from 140, rows 110 apart from 20.
    static const std::vector<CardLayout> layouts = {
        {
            {"cardqs", 140, 20},
            {"card7d", 240, 20},
            {"card10h", 340, 20},
            {"cardah", 140, 130},
            {"card8c", 240, 130},
            {"cardqc", 340, 130},
            {"cardas", 140, 240},
            {"cardjs", 240, 240},
            {"cardkd", 340, 240},
        },
        {
            {"card7d", 140, 20},
            {"card8s", 240, 20},
            {"card10h", 340, 20},
            {"cardah", 140, 130},
            {"card8c", 240, 130},
            {"cardqh", 340, 130},
            {"cardad", 140, 240},
            {"card10s", 240, 240},
            {"card9c", 340, 240},
        },
        {
            {"card9s", 140, 20},
            {"cardqc", 240, 20},
            {"cardjh", 340, 20},
            {"cardac", 140, 130},
            {"card10d", 240, 130},
            {"cardqs", 340, 130},
            {"cardas", 140, 240},
            {"card7h", 240, 240},
            {"cardjc", 340, 240},
        },
        {
            {"cardkd", 140, 20},
            {"cardah", 240, 20},
            {"card7c", 340, 20},
            {"card8s", 140, 130},
            {"cardjc", 240, 130},
            {"cardas", 340, 130},
            {"cardqd", 140, 240},
            {"card7s", 240, 240},
            {"cardkc", 340, 240},
        },
        {
            {"cardqh", 140, 20},
            {"card8d", 240, 20},
            {"card7s", 340, 20},
            {"cardac", 140, 130},
            {"card10c", 240, 130},
            {"cardjc", 340, 130},
            {"cardks", 140, 240},
            {"card9d", 240, 240},
            {"cardkd", 340, 240},
        },
    };
    return layoutNumber(layouts, layout);
}

} // namespace

// Only registers the start handler. The handler keeps a reference to the window, which must
// outlive it.
void installerTour71(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        // Count first, then lowest value: this gives 1 to 5, drawn again at each start.
        const int layout = randomDraw(layoutCount71, 1);
        // Keeps the number as text, "3" for layout 3, so the window records which grid is on
        // screen.
        fenetre.compteurdejeu = QString::number(layout);
        layCards(fenetre, grid71(layout), Face::Up, Stacking::AsLaid);
    });
}

} // namespace cards
