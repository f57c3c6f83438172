// N°13 "Coïncidence fatale": a card of sixteen odd numbers, each twice, in a 4 x 4 grid of
// outlined cells; the cells are circled and wiped like N°4's.
#include "app/imagepage.h"
#include "misc/entourercase.h"
#include "misc/form2.h"
#include "misc/pageinput.h"
#include "platform/surface.h"

#include <array>

namespace misc {

namespace {

constexpr int kTour = 13;

// Row by row, as the card reads.
constexpr std::array<std::array<const char*, 4>, 4> kNombres{{
    {" 1", " 5", " 3", "11"},
    {" 9", " 7", "15", "13"},
    {"15", " 1", " 5", " 9"},
    {"11", "13", " 7", " 3"},
}};

void demarrer(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    platform::Surface& page = *fenetre.page;
    app::showImagepage(fenetre, 109, 408, 49);
    page.setFontSize(38);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            page.printAt(90 + 80 * c, 60 + 80 * r, QString::fromLatin1(kNombres[std::size_t(r)][std::size_t(c)]));
    page.setFillStyle(1);
    page.setForeColor(Qt::black);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            page.box(80 + 80 * c, 50 + 80 * r, 160 + 80 * c, 130 + 80 * r);
    page.setDrawWidth(1);
}

} // namespace

void installerTour13(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { demarrer(fenetre); });
    addPageClick(fenetre, kTour, {.button = 1, .state = {.foreColor = QColor(255, 0, 0)}}, [&fenetre] { ringClickedCell(fenetre); });
    addPageClick(fenetre, kTour, {.button = 2, .state = {.foreColor = QColor(255, 255, 255)}}, [&fenetre] { ringClickedCell(fenetre); });
}

} // namespace misc
