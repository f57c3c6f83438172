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
QString texteNombre(int value);

// One cell of a table: row and column from 1.
struct Case {
    int ligne = 0;
    int colonne = 0;
    friend bool operator==(const Case&, const Case&) = default;
};

// A table of cells bounded by the given lines (n + 1 bounds for n cells); a point is in
// a cell when it lies strictly inside it, so a point on a line is in none.
struct Quadrillage {
    std::vector<int> x;   // column bounds, left to right
    std::vector<int> y;   // row bounds, top to bottom
    std::optional<Case> caseEn(double px, double py) const;
    QRect cellule(Case c) const;   // left, top to right, bottom (QRect from two corners)
};

// The 4 x 4 grid of 80-pixel cells from (80, 50) that several tricks share.
const Quadrillage& grille4x4();
// Its six inner lines, without a frame, 5 pixels wide, solid, in the colour given, which
// stays the page's fore colour; the line width is 1 again afterwards.
void tracerLignesInterieures4x4(platform::Surface& page, const QColor& couleur);

// The lines of a table with a header row over its number columns and a name column left
// of its rows: the header's top line from the first column to the last, the row lines
// from the name column's left edge, that edge, and the column lines from the header down.
void tracerTableNommee(platform::Surface& page, const Quadrillage& cellules, int gaucheNoms, int hautEnTete,
                       const QColor& couleur);

// Cell (r, c) of an addition table: the r-th row addend plus the c-th column addend.
int sommeCase(std::span<const int> lignes, std::span<const int> colonnes, Case c);

// The total every choice of one cell per row and column gives: all the addends.
int totalForce(std::span<const int> lignes, std::span<const int> colonnes);

} // namespace misc
