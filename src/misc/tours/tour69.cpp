// N°69 "Le test des cinq nombres": a 5 x 5 addition table from one of seventeen addend
// sets in one of three arrangements; five cells outlined one per row and column always
// add up to 95, every set's total.
#include "app/randomdraw.h"
#include "misc/additions69.h"
#include "misc/encadrement.h"
#include "misc/form2.h"
#include "misc/saisiepage.h"
#include "misc/grillesnombres.h"
#include "platform/services.h"
#include "platform/surface.h"

#include <cmath>

namespace misc {

namespace {

constexpr int kTour = 69;

// The last row is a pixel higher than the others.
const Quadrillage& table69()
{
    static const Quadrillage table{{118, 174, 230, 286, 342, 398}, {81, 135, 189, 243, 297, 352}};
    return table;
}

void demarrer(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    platform::Surface& page = *fenetre.page;
    const int ensemble = app::tirerAuHasard(17);
    page.setDrawWidth(1);
    page.setDrawStyle(0);
    const Quadrillage& table = table69();
    for (int y : table.y)
        page.line(118, y, 398, y, Qt::black);
    for (int x : table.x)
        page.line(x, 81, x, 352, Qt::black);
    const Addendes69 addendes = disposition69(ensemble, app::tirerAuHasard(3));
    page.setForeColor(QColor(255, 0, 0));
    // Each number's corner a third of the cell's width and height from the cell's corner.
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 5; ++r) {
            const int x = int(std::lround(table.x[std::size_t(c - 1)] + 56 / 3.0));
            const int y = table.y[std::size_t(r - 1)] + 18;
            page.printAt(x, y, texteNombre(sommeCase(addendes.lignes, addendes.colonnes, {r, c})));
        }
}

// The outline of a cell: 2 pixels in from its top-left corner, 52 by 50.
void encadrerCase(platform::Surface& page, const QColor& couleur, float x, float y)
{
    if (const auto c = table69().caseEn(x, y)) {
        const QRect cellule = table69().cellule(*c);
        encadrer(page, QRect(cellule.topLeft() + QPoint(2, 2), cellule.topLeft() + QPoint(54, 52)), 2, couleur);
    }
}

} // namespace

void installerTour69(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { demarrer(fenetre); });
    ajouterClicPage(fenetre, kTour, {.bouton = 1}, [&fenetre] {
        encadrerCase(*fenetre.page, QColor(120, 120, 120), fenetre.CurrentX, fenetre.CurrentY);
    });
    ajouterClicPage(fenetre, kTour, {.bouton = 2, .etat = {.fillStyle = 1, .drawWidth = 2}}, [&fenetre] {
        encadrerCase(*fenetre.page, Qt::white, fenetre.CurrentX, fenetre.CurrentY);
    });
}

} // namespace misc
