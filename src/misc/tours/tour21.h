#pragma once
// N°21 "De 1 à 15!": four number cards A to D, eight numbers each.
#include <QPoint>
#include <QRect>
#include <array>

namespace misc {

struct Carte21 {
    QRect carte;                  // the orange card; its grey shadow lies 5 pixels lower right
    QPoint lettre;                // where " A" ... " D" is printed
    int x;                        // left of its column of numbers
    std::array<int, 8> nombres;   // top to bottom
};

// Card k (0 to 3) holds the numbers from 1 to 15 whose base-two digit of weight 2^k is 1,
// so that the number thought of is the sum of the smallest numbers of the cards that show it.
const std::array<Carte21, 4>& cartes21();
// The rows' tops, shared by the four cards.
const std::array<int, 8>& lignes21();

} // namespace misc
