#include "misc/numbergrids.h"

#include "platform/surface.h"

#include <numeric>

namespace misc {

QString numberText(int value)
{
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + QLatin1Char(' ');
}

std::optional<Cell> CellGrid::cellAt(double px, double py) const
{
    for (std::size_t c = 0; c + 1 < x.size(); ++c)
        for (std::size_t r = 0; r + 1 < y.size(); ++r)
            if (x[c] < px && px < x[c + 1] && y[r] < py && py < y[r + 1])
                return Cell{int(r) + 1, int(c) + 1};
    return std::nullopt;
}

QRect CellGrid::cellRect(Cell c) const
{
    return QRect(QPoint(x[c.column - 1], y[c.row - 1]), QPoint(x[c.column], y[c.row]));
}

const CellGrid& grid4x4()
{
    static const CellGrid grille{{80, 160, 240, 320, 400}, {50, 130, 210, 290, 370}};
    return grille;
}

void drawInnerLines4x4(platform::Surface& page, const QColor& colour)
{
    page.setDrawWidth(5);
    page.setDrawStyle(0);
    page.setForeColor(colour);
    for (int y : {130, 210, 290})
        page.line(80, y, 400, y);
    for (int x : {160, 240, 320})
        page.line(x, 50, x, 370);
    page.setDrawWidth(1);
}

void drawNamedTable(platform::Surface& page, const CellGrid& cells, int namesLeft, int headerTop,
                    const QColor& colour)
{
    const int gauche = cells.x.front();
    const int droite = cells.x.back();
    const int haut = cells.y.front();
    const int bas = cells.y.back();
    page.setDrawWidth(1);
    page.setDrawStyle(0);
    page.line(gauche, headerTop, droite, headerTop, colour);
    for (int y : cells.y)
        page.line(namesLeft, y, droite, y, colour);
    page.line(namesLeft, haut, namesLeft, bas, colour);
    for (int x : cells.x)
        page.line(x, headerTop, x, bas, colour);
}

int additionCell(std::span<const int> rowAddends, std::span<const int> columnAddends, Cell c)
{
    return rowAddends[c.row - 1] + columnAddends[c.column - 1];
}

int forcedTotal(std::span<const int> rowAddends, std::span<const int> columnAddends)
{
    return std::accumulate(rowAddends.begin(), rowAddends.end(), 0) +
           std::accumulate(columnAddends.begin(), columnAddends.end(), 0);
}

} // namespace misc
