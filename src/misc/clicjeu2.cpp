#include "misc/clicjeu2.h"

#include "misc/form2.h"
#include "platform/surface.h"

namespace misc {

void encadrer(platform::Surface& page, const QRect& cadre, int largeur, const QColor& couleur)
{
    page.setDrawWidth(largeur);
    page.setFillStyle(1);
    page.box(cadre.left(), cadre.top(), cadre.right(), cadre.bottom(), couleur);
}

void encadrerCaseSousPoint(platform::Surface& page, const Quadrillage& table, const QColor& couleur, float x, float y)
{
    if (const auto c = table.caseEn(x, y))
        encadrer(page, table.cellule(*c).adjusted(5, 5, -5, -5), 1, couleur);
}

void installerEncadrement(Form2& fenetre, int tour, const Quadrillage& table, const QColor& couleur)
{
    BlocsTour& blocs = fenetre.blocs(tour);
    blocs.procedures[Procedure::clicjeu2] = [&fenetre, tour, &table, couleur] {
        if (ecranDuTour(fenetre, tour))
            encadrerCaseSousPoint(*fenetre.page, table, couleur, fenetre.CurrentX, fenetre.CurrentY);
    };
    // The right button's row draws the white frame itself, without clicjeu2.
    blocs.clicPage = [&fenetre, &table](int bouton) {
        if (bouton == 2)
            encadrerCaseSousPoint(*fenetre.page, table, Qt::white, fenetre.CurrentX, fenetre.CurrentY);
    };
}

} // namespace misc
