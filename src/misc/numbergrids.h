#pragma once
// Number tables shared by the grid tricks: the print form of a number, the hit test of
// a table's cells, and the addition tables whose every cell is a row addend plus a column
// addend (any choice of one cell per row and column then adds up to all the addends).
#include <QColor>
#include <QRect>
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace platform { class Surface; }

namespace misc {

// A number as the platform prints numeric values: a blank where a minus sign would
// stand, the digits, a trailing blank (5 prints " 5 ", -5 prints "-5 ").
QString numberText(int value);

// One cell of a table: row and column from 1.
struct Cell {
    int row = 0;
    int column = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A table of cells bounded by the given lines (n + 1 bounds for n cells); a point is in
// a cell when it lies strictly inside it, so a point on a line is in none.
struct CellGrid {
    std::vector<int> x;   // column bounds, left to right
    std::vector<int> y;   // row bounds, top to bottom
    std::optional<Cell> cellAt(double px, double py) const;
    QRect cellRect(Cell c) const;   // left, top to right, bottom (QRect from two corners)
};

// The 4 x 4 grid of 80-pixel cells from (80, 50) that several tricks share.
const CellGrid& grid4x4();
// Its six inner lines, without a frame, 5 pixels wide, solid, in the colour given, which
// stays the page's fore colour; the line width is 1 again afterwards.
void drawInnerLines4x4(platform::Surface& page, const QColor& colour);

// The lines of a table with a header row over its number columns and a name column left
// of its rows: the header's top line from the first column to the last, the row lines
// from the name column's left edge, that edge, and the column lines from the header down.
void drawNamedTable(platform::Surface& page, const CellGrid& cells, int namesLeft, int headerTop,
                    const QColor& colour);

// Cell (r, c) of an addition table: the r-th row addend plus the c-th column addend.
int additionCell(std::span<const int> rowAddends, std::span<const int> columnAddends, Cell c);

// The total every choice of one cell per row and column gives: all the addends.
int forcedTotal(std::span<const int> rowAddends, std::span<const int> columnAddends);

} // namespace misc
