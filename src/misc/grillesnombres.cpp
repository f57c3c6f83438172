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

void tracerLignesInterieures4x4(platform::Surface& page)
{
    for (int y : {130, 210, 290})
        page.line(80, y, 400, y);
    for (int x : {160, 240, 320})
        page.line(x, 50, x, 370);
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
