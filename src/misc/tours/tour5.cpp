// N°5 "Une autre addition magique": a 4 x 4 addition table drawn anew at every start;
// four cells circled one per row and column add up to the eight hidden addends.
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

constexpr int kTour = 5;

void demarrer(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    platform::Surface& page = *fenetre.page;
    page.setFocus();
    app::showImagepage(fenetre, 102, 405, 49);
    platform::services().random->randomize();
    std::array<int, 4> colonnes{};
    std::array<int, 4> lignes{};
    for (int& c : colonnes)
        c = platform::randomWhole(11, 0);
    for (int& r : lignes)
        r = platform::randomWhole(11, 0);
    page.setFontSize(38);
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 4; ++i)
            page.printAt(88 + 80 * (j - 1), 60 + 80 * (i - 1), numberText(additionCell(lignes, colonnes, {i, j})));
    drawInnerLines4x4(page, QColor(128, 128, 128));
}

} // namespace

void installerTour5(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { demarrer(fenetre); });
    addPageClick(fenetre, kTour, {.button = 1, .state = {.foreColor = QColor(255, 0, 0)}}, [&fenetre] { ringClickedCell(fenetre); });
    addPageClick(fenetre, kTour, {.button = 2, .state = {.foreColor = QColor(255, 255, 255)}}, [&fenetre] { ringClickedCell(fenetre); });
}

} // namespace misc
