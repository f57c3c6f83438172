#pragma once
// The magic square of trick N°127, built from the spectator's number X: its rows, columns
// and both diagonals add up to X + 21. The timer prints it one cell a step.
#include <QString>
#include <array>

namespace misc {

struct CaseDuCarre {
    int rangee;    // 1 to 4, from the top
    int colonne;   // 1 to 4, from the left
    bool ajouteX;  // the cell holds X + valeur rather than valeur
    int valeur;
};

// Step k (1 to 16) prints cell k - 1 of this table.
const std::array<CaseDuCarre, 16>& ordreDuCarre();

// The sixteen values by row and column.
std::array<std::array<double, 4>, 4> carreMagique(double x);

// What the step prints: X as the spectator typed it, the other values as the platform
// prints numbers, after one blank where a minus sign would stand (" 5", " 51,5").
QString texteDeLaCase(const CaseDuCarre& c, const QString& tape, double x);

} // namespace misc
