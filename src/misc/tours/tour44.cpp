// N°44 "La mémoire des nombres": nine numbers of five digits on yellow ellipses, in one of
// four placements drawn at random; the magician seems to know them all by heart. The screen
// takes no clicks or keys.
#include "app/randomdraw.h"
#include "misc/tours/tour44.h"
#include "misc/form2.h"
#include "platform/services.h"

namespace misc {

const std::array<Placement44, 4>& placements44()
{
    static const std::array<Placement44, 4> placements = {{
        {"31975", "42086", "53197", "97531", "86420", "75319", "64208", "20864", "19753"},
        {"19753", "86420", "75319", "97531", "64208", "31975", "20864", "53197", "42086"},
        {"53197", "19753", "97531", "64208", "20864", "42086", "75319", "31975", "86420"},
        {"86420", "31975", "75319", "20864", "42086", "64208", "97531", "19753", "53197"},
    }};
    return placements;
}

namespace {

constexpr int kTour = 44;

constexpr std::array<int, 3> centresX = {142, 318, 494};
constexpr std::array<int, 3> centresY = {144, 226, 308};
constexpr std::array<int, 3> texteX = {89, 264, 442};
constexpr int ombre = 10;        // the shadow lies this far right and down
constexpr int rayon = 62;        // along x; the aspect halves it along y

void ellipses(platform::Surface& page, const QColor& couleur, int decalage)
{
    page.setFillColor(couleur);
    for (int y : centresY)
        for (int x : centresX)
            page.circle(x + decalage, y + decalage, rayon, couleur, 0, 0, 0.5);
}

} // namespace

void installerTour44(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        platform::Surface& page = *fenetre.page;
        page.setDrawWidth(2);
        page.setFillStyle(0);
        ellipses(page, QColor(207, 207, 207), ombre);
        ellipses(page, QColor(255, 255, 0), 0);

        const Placement44& nombres = placements44()[std::size_t(app::randomDraw(4) - 1)];
        page.setFontName(QStringLiteral("Courier New"));
        page.setForeColor(Qt::black);
        page.setFontSize(26);
        for (std::size_t rang = 0; rang < 3; ++rang)
            for (std::size_t colonne = 0; colonne < 3; ++colonne)
                page.printAt(texteX[colonne], centresY[rang] - 16, QString::fromLatin1(nombres[3 * rang + colonne]));
    });
}

} // namespace misc
