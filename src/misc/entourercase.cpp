#include "misc/entourercase.h"

#include "misc/form2.h"
#include "platform/surface.h"

namespace misc {

namespace {

void entourer(platform::Surface& page, QPoint centre, int rayon, int largeur, const QColor& couleur)
{
    page.setFillStyle(1);
    page.setDrawWidth(largeur);
    page.circle(centre.x(), centre.y(), rayon, couleur);
}

} // namespace

QPoint centreCercle4x4(Case c)
{
    static constexpr std::array<int, 4> x{118, 200, 280, 361};
    static constexpr std::array<int, 4> y{90, 170, 250, 330};
    return {x[std::size_t(c.colonne - 1)], y[std::size_t(c.ligne - 1)]};
}

void entourerCase4x4(platform::Surface& page, Case c, const QColor& couleur)
{
    entourer(page, centreCercle4x4(c), 34, 3, couleur);
}

void entourerCaseCliquee(Form2& fenetre)
{
    if (!ecranDuTour(fenetre, fenetre.runningTrick()))
        return;
    if (const auto c = grille4x4().caseEn(fenetre.CurrentX, fenetre.CurrentY))
        entourerCase4x4(*fenetre.page, *c, fenetre.page->foreColor());
}

const Quadrillage& grilleCalendrier()
{
    static const Quadrillage grille{{15, 68, 124, 180, 236, 292, 348, 400}, {135, 189, 243, 297, 351, 408}};
    return grille;
}

QPoint centreCercleDate(Case c)
{
    static constexpr std::array<int, 7> x{40, 96, 152, 208, 264, 320, 376};
    static constexpr std::array<int, 5> y{162, 216, 270, 324, 378};
    return {x[std::size_t(c.colonne - 1)], y[std::size_t(c.ligne - 1)]};
}

void entourerDate(platform::Surface& page, Case c, const QColor& couleur)
{
    entourer(page, centreCercleDate(c), 20, 2, couleur);
}

} // namespace misc
