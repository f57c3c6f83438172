#pragma once
// N°7 "Les nombres psychiques": ninety numbered six-digit numbers over two parts, each of
// which the magician rebuilds from its index alone.
#include <QString>

namespace misc {

// Number k (1 to 90): the digits of p + 9 reversed, p = k - 1 (90 for k = 1), then each digit
// the units of the sum of the two before it.
QString nombrePsychique(int k);

// Line i (1 to 15) of the part whose first index is 'premier' (1 or 46): the numbers
// premier - 1 + i, premier + 14 + i and premier + 29 + i, each as "(NN)  dddddd", separated
// by "   *   ", ending in two blanks.
QString ligneNombres(int premier, int i);

} // namespace misc
