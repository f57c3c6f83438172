// N°128 "Le fin gastronome": four wine regions by four courses, a vintage in each cell.
// The vintage of row i and column j is the row's year plus the course's step (0, 9, 14,
// 18), so four vintages outlined one per row and column always add up to 7954.
#include "misc/framing.h"
#include "misc/form2.h"
#include "misc/numbergrids.h"
#include "platform/surface.h"

#include <array>

namespace misc {

namespace {

constexpr int kTour = 128;

struct Region {
    const char* nom;
    int annee;
};
constexpr std::array<Region, 4> kRegions{{{"Beaujolais", 1980}, {"Loire", 1982}, {"Bourgogne", 1979}, {"Bordeaux", 1972}}};
constexpr std::array<int, 4> kPas{0, 9, 14, 18};

const CellGrid& table128()
{
    static const CellGrid table{{120, 240, 360, 480, 600}, {140, 200, 260, 320, 380}};
    return table;
}

void demarrer(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    platform::Surface& page = *fenetre.page;
    drawNamedTable(page, table128(), 5, 80, Qt::black);
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(14);
    for (int i = 0; i < 4; ++i) {
        const Region& region = kRegions[std::size_t(i)];
        page.setForeColor(QColor(0, 0, 255));
        page.printAt(10, 160 + 60 * i, QString::fromLatin1(region.nom));
        page.setForeColor(Qt::black);
        for (int j = 0; j < 4; ++j)
            page.printAt(140 + 120 * j, 165 + 60 * i, numberText(region.annee + kPas[std::size_t(j)]));
    }
    page.setForeColor(QColor(255, 0, 0));
    page.printAt(135, 100, QStringLiteral("Entrée"));
    page.printAt(255, 100, QStringLiteral("Poisson"));
    page.printAt(375, 100, QStringLiteral("Viande"));
    page.printAt(495, 100, QStringLiteral("Fromage"));
}

} // namespace

void installerTour128(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { demarrer(fenetre); });
    addCellFraming(fenetre, kTour, table128(), QColor(255, 50, 50));
}

} // namespace misc
