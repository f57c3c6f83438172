// N°4 "L'addition magique": the numbers 1 to 16 in a 4 x 4 grid. Four cells circled one
// per row and column always add up to 34, since the cell of row r and column c holds
// 4(r - 1) + c: the rows give 0 + 4 + 8 + 12 and the columns 1 + 2 + 3 + 4.
#include "app/imagepage.h"
#include "misc/entourercase.h"
#include "misc/form2.h"
#include "misc/pageinput.h"
#include "misc/numbergrids.h"
#include "platform/surface.h"

namespace misc {

namespace {

constexpr int kTour = 4;

void demarrer(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    platform::Surface& page = *fenetre.page;
    page.setFocus();
    app::showImagepage(fenetre, 102, 405, 49);
    page.setFontSize(38);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const int n = 4 * r + c + 1;
            page.printAt(90 + 80 * c, 60 + 80 * r, (n < 10 ? QStringLiteral(" ") : QString()) + QString::number(n));
        }
    drawInnerLines4x4(page, Qt::black);
}

} // namespace

void installerTour4(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { demarrer(fenetre); });
    addPageClick(fenetre, kTour, {.button = 1, .state = {.foreColor = QColor(255, 0, 0)}}, [&fenetre] { ringClickedCell(fenetre); });
    addPageClick(fenetre, kTour, {.button = 2, .state = {.foreColor = QColor(255, 255, 255)}}, [&fenetre] { ringClickedCell(fenetre); });
}

} // namespace misc
