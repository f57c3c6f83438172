#pragma once
// N°73 "La mémoire du comptable": thirty codes A, B, C, A1 ... C9 and their numbers.
#include <QString>

namespace misc {

// The number of the code of value v (30 to 59): t + u, 2v, t - u (t + 10 - u when u is the
// larger), t x u side by side, with t and u the tens and units digits of v.
QString nombre73(int v);

// The table's two lines of row q (0 to 9): the codes, then their numbers, each starting at
// a fixed character position so that the three columns line up.
QString lignecodes73(int q);
QString lignenombres73(int q);

} // namespace misc
