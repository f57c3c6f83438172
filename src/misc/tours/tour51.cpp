// N°51 "Quatre sur seize c'est mon choix": four animals by four colours. The number of
// row i and column j is the row's base plus the column's step (0, 18, 43, 148), so four
// numbers outlined one per row and column always add up to 1275.
#include "misc/framing.h"
#include "misc/form2.h"
#include "misc/numbergrids.h"
#include "platform/surface.h"

#include <array>

namespace misc {

namespace {

constexpr int kTour = 51;

struct Animal {
    const char* nom;
    int base;
};
constexpr std::array<Animal, 4> kAnimaux{{{"FLAMANT", 286}, {"SOURIS", 275}, {"CHEVAL", 204}, {"POISSON", 301}}};
constexpr std::array<int, 4> kPas{0, 18, 43, 148};

const CellGrid& table51()
{
    static const CellGrid table{{360, 420, 480, 540, 600}, {140, 200, 260, 320, 380}};
    return table;
}

void demarrer(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    platform::Surface& page = *fenetre.page;
    drawNamedTable(page, table51(), 120, 80, Qt::black);
    const std::array<QColor, 4> couleurs{QColor(255, 128, 190), QColor(220, 220, 220), QColor(104, 0, 3),
                                         QColor(255, 0, 0)};
    for (int j = 0; j < 4; ++j)
        page.filledBox(365 + 60 * j, 85, 415 + 60 * j, 135, couleurs[std::size_t(j)]);
    page.setFontName(QStringLiteral("Courier New"));
    for (int i = 0; i < 4; ++i) {
        const Animal& animal = kAnimaux[std::size_t(i)];
        page.setFontSize(20);
        page.setForeColor(QColor(0, 0, 255));
        page.printAt(200, 160 + 60 * i, QString::fromLatin1(animal.nom));
        page.setFontSize(14);
        page.setForeColor(Qt::black);
        for (int j = 0; j < 4; ++j)
            page.printAt(370 + 60 * j, 165 + 60 * i, numberText(animal.base + kPas[std::size_t(j)]));
    }
}

} // namespace

void installerTour51(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { demarrer(fenetre); });
    addCellFraming(fenetre, kTour, table51(), QColor(0, 0, 255));
}

} // namespace misc
