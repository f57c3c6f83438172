// N°69 "Le test des cinq nombres": a 5 x 5 addition table from one of seventeen addend
// sets in one of three arrangements; five cells outlined one per row and column always
// add up to 95, every set's total.
#include "misc/tours/tour69.h"
#include "app/randomdraw.h"
#include "misc/framing.h"
#include "misc/form2.h"
#include "misc/pageinput.h"
#include "misc/numbergrids.h"
#include "platform/services.h"
#include "platform/surface.h"

#include <cmath>

namespace misc {

const std::array<Addendes69, 17>& addendes69()
{
    static const std::array<Addendes69, 17> ensembles{{
        {{8, 6, 11, 4, 9}, {17, 5, 12, 20, 3}},
        {{3, 25, 11, 1, 5}, {24, 4, 12, 8, 2}},
        {{15, 6, 29, 10, 7}, {11, 5, 1, 2, 9}},
        {{2, 20, 14, 4, 6}, {22, 13, 8, 5, 1}},
        {{41, 2, 3, 4, 5}, {6, 7, 8, 9, 10}},
        {{1, 10, 31, 4, 3}, {6, 5, 2, 11, 22}},
        {{1, 7, 5, 2, 9}, {10, 14, 18, 6, 23}},
        {{6, 17, 7, 2, 12}, {16, 9, 14, 11, 1}},
        {{8, 2, 10, 12, 14}, {7, 15, 22, 1, 4}},
        {{3, 10, 9, 17, 5}, {1, 16, 20, 8, 6}},
        {{9, 1, 35, 3, 2}, {12, 6, 5, 15, 7}},
        {{5, 2, 12, 1, 11}, {3, 4, 9, 41, 7}},
        {{2, 1, 13, 5, 12}, {3, 4, 11, 29, 15}},
        {{9, 1, 35, 3, 2}, {12, 6, 5, 15, 7}},
        {{3, 2, 15, 7, 9}, {24, 5, 4, 1, 25}},
        {{10, 7, 2, 5, 33}, {9, 1, 4, 16, 8}},
        {{19, 9, 10, 4, 1}, {11, 7, 17, 3, 14}},
    }};
    return ensembles;
}

Addendes69 disposition69(int s, int a)
{
    const Addendes69& e = addendes69().at(std::size_t(s - 1));
    const auto& c = e.colonnes;
    const auto& r = e.lignes;
    switch (a) {
    case 2: return {{c[4], c[3], c[2], c[1], c[0]}, {r[4], r[3], r[2], r[1], r[0]}};
    case 3: return {{c[4], c[2], c[3], c[0], c[1]}, r};
    default: return e;
    }
}

namespace {

constexpr int kTour = 69;

// The last row is a pixel higher than the others.
const CellGrid& table69()
{
    static const CellGrid table{{118, 174, 230, 286, 342, 398}, {81, 135, 189, 243, 297, 352}};
    return table;
}

void demarrer(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    platform::Surface& page = *fenetre.page;
    const int ensemble = app::randomDraw(17);
    page.setDrawWidth(1);
    page.setDrawStyle(0);
    const CellGrid& table = table69();
    for (int y : table.y)
        page.line(118, y, 398, y, Qt::black);
    for (int x : table.x)
        page.line(x, 81, x, 352, Qt::black);
    const Addendes69 addendes = disposition69(ensemble, app::randomDraw(3));
    page.setForeColor(QColor(255, 0, 0));
    // Each number's corner a third of the cell's width and height from the cell's corner.
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 5; ++r) {
            const int x = int(std::lround(table.x[std::size_t(c - 1)] + 56 / 3.0));
            const int y = table.y[std::size_t(r - 1)] + 18;
            page.printAt(x, y, numberText(additionCell(addendes.lignes, addendes.colonnes, {r, c})));
        }
}

// The outline of a cell: 2 pixels in from its top-left corner, 52 by 50.
void encadrerCase(platform::Surface& page, const QColor& couleur, float x, float y)
{
    if (const auto c = table69().cellAt(x, y)) {
        const QRect cellule = table69().cellRect(*c);
        frameRect(page, QRect(cellule.topLeft() + QPoint(2, 2), cellule.topLeft() + QPoint(54, 52)), 2, couleur);
    }
}

} // namespace

void installerTour69(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { demarrer(fenetre); });
    addPageClick(fenetre, kTour, {.button = 1}, [&fenetre] {
        encadrerCase(*fenetre.page, QColor(120, 120, 120), fenetre.CurrentX, fenetre.CurrentY);
    });
    addPageClick(fenetre, kTour, {.button = 2, .state = {.fillStyle = 1, .drawWidth = 2}}, [&fenetre] {
        encadrerCase(*fenetre.page, Qt::white, fenetre.CurrentX, fenetre.CurrentY);
    });
}

} // namespace misc
