#pragma once
// N°22 "Quel est votre âge ?": seven cards of numbers, "CARTE A" to "CARTE G".
#include <QString>
#include <array>

namespace misc {

struct CarteAge {
    QString titre;
    std::array<QString, 8> lignes;   // printed as they stand, blanks included
};

// Card n (A = 0 to G = 6) shows, by columns of eight in ascending order, the numbers from 1
// to 127 whose binary digit of weight 2^n is 1; its first number is that weight.
const std::array<CarteAge, 7>& cartesAge();

} // namespace misc
