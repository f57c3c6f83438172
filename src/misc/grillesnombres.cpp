#include "misc/grillesnombres.h"

#include "platform/surface.h"

#include <numeric>

namespace misc {

QString texteNombre(int value)
{
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + QLatin1Char(' ');
}

std::optional<Case> Quadrillage::caseEn(double px, double py) const
{
    for (std::size_t c = 0; c + 1 < x.size(); ++c)
        for (std::size_t r = 0; r + 1 < y.size(); ++r)
            if (x[c] < px && px < x[c + 1] && y[r] < py && py < y[r + 1])
                return Case{int(r) + 1, int(c) + 1};
    return std::nullopt;
}

QRect Quadrillage::cellule(Case c) const
{
    return QRect(QPoint(x[c.colonne - 1], y[c.ligne - 1]), QPoint(x[c.colonne], y[c.ligne]));
}

const Quadrillage& grille4x4()
{
    static const Quadrillage grille{{80, 160, 240, 320, 400}, {50, 130, 210, 290, 370}};
    return grille;
}

void tracerLignesInterieures4x4(platform::Surface& page, const QColor& couleur)
{
    page.setDrawWidth(5);
    page.setDrawStyle(0);
    page.setForeColor(couleur);
    for (int y : {130, 210, 290})
        page.line(80, y, 400, y);
    for (int x : {160, 240, 320})
        page.line(x, 50, x, 370);
    page.setDrawWidth(1);
}

void tracerTableNommee(platform::Surface& page, const Quadrillage& cellules, int gaucheNoms, int hautEnTete,
                       const QColor& couleur)
{
    const int gauche = cellules.x.front();
    const int droite = cellules.x.back();
    const int haut = cellules.y.front();
    const int bas = cellules.y.back();
    page.setDrawWidth(1);
    page.setDrawStyle(0);
    page.line(gauche, hautEnTete, droite, hautEnTete, couleur);
    for (int y : cellules.y)
        page.line(gaucheNoms, y, droite, y, couleur);
    page.line(gaucheNoms, haut, gaucheNoms, bas, couleur);
    for (int x : cellules.x)
        page.line(x, hautEnTete, x, bas, couleur);
}

int sommeCase(std::span<const int> lignes, std::span<const int> colonnes, Case c)
{
    return lignes[c.ligne - 1] + colonnes[c.colonne - 1];
}

int totalForce(std::span<const int> lignes, std::span<const int> colonnes)
{
    return std::accumulate(lignes.begin(), lignes.end(), 0) + std::accumulate(colonnes.begin(), colonnes.end(), 0);
}

} // namespace misc
