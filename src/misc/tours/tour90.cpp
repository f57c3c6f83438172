// N°90 "Découverte magique": a 4 x 4 addition table. Each click circles a cell, shows its
// number in red and strikes out the rest of its row and column, so the spectator ends with
// one number per row and column, whose total is the eight addends' (the diagonal's).
#include "app/imagepage.h"
#include "misc/entourercase.h"
#include "misc/form2.h"
#include "misc/pageinput.h"
#include "misc/numbergrids.h"
#include "platform/services.h"
#include "platform/surface.h"

#include <array>

namespace misc {

namespace {

constexpr int kTour = 90;
const QColor kRouge(255, 0, 0);
const QColor kPale(240, 240, 240);

// The window variables colonne1..colonne4 and ligne1..ligne4: drawn by the start, read by
// every click until the next start.
struct Addendes90 {
    std::array<int, 4> colonne{};
    std::array<int, 4> ligne{};
};
Addendes90& addendes()
{
    static Addendes90 valeurs;
    return valeurs;
}

QPoint origineNombre(Cell c) { return {82 + 80 * (c.column - 1), 60 + 80 * (c.row - 1)}; }

void imprimerCase(platform::Surface& page, Cell c)
{
    const QPoint origine = origineNombre(c);
    page.printAt(origine.x(), origine.y(), numberText(additionCell(addendes().ligne, addendes().colonne, c)));
}

void demarrer(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    platform::Surface& page = *fenetre.page;
    platform::services().random->randomize();
    for (int& c : addendes().colonne)
        c = platform::randomWhole(9, 0);
    for (int& r : addendes().ligne)
        r = platform::randomWhole(9, 0);
    page.setFontSize(38);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            imprimerCase(page, {i, j});
    page.setDrawWidth(4);
    page.setDrawStyle(0);
    page.setForeColor(QColor(236, 236, 226));
    static constexpr int kLignes[][4] = {
        {130, 50, 400, 50},   {80, 130, 400, 130}, {80, 210, 400, 210}, {80, 290, 400, 290},
        {160, 50, 160, 370},  {240, 50, 240, 370}, {320, 50, 320, 370}, {80, 50, 80, 370},
        {80, 370, 400, 370},  {80, 50, 400, 50},   {400, 50, 400, 370},
    };
    for (const auto& l : kLignes)
        page.line(l[0], l[1], l[2], l[3]);
    page.setDrawWidth(1);
    app::showImagepage(fenetre, 109, 410, 49);
}

// The left click (entourercase): the clicked cell circled and shown in red, the rest of its row
// and column reprinted pale and struck out. A cell already struck is taken all the same.
void decouvrir(Form2& fenetre)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    const auto choisie = grid4x4().cellAt(fenetre.CurrentX, fenetre.CurrentY);
    if (!choisie)
        return;
    const Cell c = *choisie;
    platform::Surface& page = *fenetre.page;
    ringCell4x4(page, c, kRouge);
    page.setForeColor(kRouge);
    imprimerCase(page, c);
    page.setForeColor(kPale);
    for (int k = 1; k <= 4; ++k) {
        if (k != c.column)
            imprimerCase(page, {c.row, k});
        if (k != c.row)
            imprimerCase(page, {k, c.column});
    }
    static constexpr std::array<int, 4> traitLigne{90, 170, 250, 330};
    static constexpr std::array<int, 4> traitColonne{120, 200, 280, 360};
    const QRect cellule = grid4x4().cellRect(c);
    const int y = traitLigne[std::size_t(c.row - 1)];
    const int x = traitColonne[std::size_t(c.column - 1)];
    page.setDrawWidth(3);
    if (c.column > 1)
        page.line(80, y, cellule.left(), y, kRouge);
    if (c.column < 4)
        page.line(cellule.right(), y, 400, y, kRouge);
    if (c.row > 1)
        page.line(x, 50, x, cellule.top(), kRouge);
    if (c.row < 4)
        page.line(x, cellule.bottom(), x, 370, kRouge);
}

} // namespace

void installerTour90(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { demarrer(fenetre); });
    addPageClick(fenetre, kTour, {.button = 1, .state = {.foreColor = kRouge}}, [&fenetre] { decouvrir(fenetre); });
}

} // namespace misc
