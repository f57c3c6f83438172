#include "misc/encadrement.h"

#include "misc/form2.h"
#include "misc/saisiepage.h"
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
    addPageClick(fenetre, tour, {.bouton = 1}, [&fenetre, &table, couleur] {
        encadrerCaseSousPoint(*fenetre.page, table, couleur, fenetre.CurrentX, fenetre.CurrentY);
    });
    addPageClick(fenetre, tour, {.bouton = 2, .etat = {.fillStyle = 1, .drawWidth = 1}}, [&fenetre, &table] {
        encadrerCaseSousPoint(*fenetre.page, table, Qt::white, fenetre.CurrentX, fenetre.CurrentY);
    });
}

} // namespace misc
