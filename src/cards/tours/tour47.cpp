// N°47 "Deviner les 5", part 1 of 2: twenty-five cards in five fans above a band. The next
// page button lays them again in five packets (part 2 of 2); the previous page button
// starts the trick again.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/partscreens.h"
#include <QAction>

namespace cards {

namespace {

constexpr int kTour = 47;

// The first part (1/2): twenty-five cards in five fans, column by column, each from its top card.
const CardLayout& fans47()
{
    static const CardLayout layout = {
        {"card10s", 10, 40},
        {"card9d", 15, 76},
        {"card4c", 20, 112},
        {"cardqd", 25, 148},
        {"card7h", 30, 184},
        {"cardkc", 120, 40},
        {"cardah", 125, 76},
        {"cardjs", 130, 112},
        {"card5d", 135, 148},
        {"card7c", 140, 184},
        {"cardkh", 230, 40},
        {"card7s", 235, 76},
        {"card10c", 240, 112},
        {"card2d", 245, 148},
        {"cardas", 250, 184},
        {"card5h", 340, 40},
        {"cardjd", 345, 76},
        {"cardks", 350, 112},
        {"card9h", 355, 148},
        {"card8s", 360, 184},
        {"card3c", 450, 40},
        {"card8d", 455, 76},
        {"cardqh", 460, 112},
        {"card5c", 465, 148},
        {"card6d", 470, 184},
    };
    return layout;
}

const QString partie1sur2 = QStringLiteral("Tour N° 47 : Deviner les 5 (1/2)");
const QString partie2sur2 = QStringLiteral("Tour N° 47 : Deviner les 5 (2/2)");

// The second part (2/2): five packets, in which the card of packet k of part 1 is k-th.
const CardLayout& paquets47()
{
    static const CardLayout layout = [] {
        // Packets A to E from left to right, each from its top card.
        const char* const paquets[5][5] = {
            {"card10s", "cardkc", "cardkh", "card5h", "card3c"},
            {"card9d", "cardah", "card7s", "cardjd", "card8d"},
            {"cardqd", "cardjs", "card10c", "cardks", "cardqh"},
            {"card4c", "card5d", "card2d", "card9h", "card5c"},
            {"card7h", "card7c", "cardas", "card8s", "card6d"},
        };
        CardLayout all;
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 5; ++r)
                all.push_back({paquets[c][r], 10 + 110 * c + 5 * r, 40 + 36 * r});
        return all;
    }();
    return layout;
}

void montrerImageFans(Cartes& fenetre)
{
    showImagepage(fenetre, 344, 90, 325);
}

// N°47's block of changepartie1: part 1 to part 2.
void changepartie1(Cartes& fenetre)
{
    fenetre.setTitrefenetre(partie2sur2);
    fenetre.stylepage = QStringLiteral("NO");
    fenetre.titrepage.clear();
    fenetre.preparerpage();
    if (QAction* item = fenetre.item(QStringLiteral("TOURSTOUR%1").arg(kTour)))
        item->setChecked(true);
    layCards(fenetre, paquets47(), Face::Up, Stacking::ToFront);
    montrerImageFans(fenetre);
}

} // namespace

void installerTour47(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        layCards(fenetre, fans47(), Face::Up, Stacking::ToFront);
        montrerImageFans(fenetre);
    });
    addPartScreens(fenetre, kTour,
                           {{partie1sur2, {}, changepartie1},
                            {partie2sur2, [](Cartes& f) { f.startTrick(kTour); }, {}}});
}

} // namespace cards
