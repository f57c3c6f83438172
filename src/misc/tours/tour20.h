#pragma once
// N°20 "De 1 à 14!": five discs, each with its key number in the middle and six of the
// numbers 6 to 14 around it.
#include <QPoint>
#include <array>

namespace misc {

struct NombreDisque20 {
    int nombre;
    QPoint place;   // top-left corner of its text
};

struct Disque20 {
    QPoint centre;
    NombreDisque20 cle;                      // 1 to 5, in the middle
    std::array<NombreDisque20, 6> autour;    // top, bottom, upper right, upper left, lower left, lower right
};

// Each number from 6 to 14 stands on exactly the discs whose key numbers add up to it.
const std::array<Disque20, 5>& disques20();

} // namespace misc
