#pragma once
// N°107 "Une mémoire extraordinaire": pi with the decimals its screen shows.
#include <QString>

namespace misc {

// "3," then the first 239 decimals of pi.
const QString& pi107();
// The k-th decimal (1 to 239) and the row of the screen (1 to 12) that holds it.
QChar decimale107(int k);
int rangee107(int k);

} // namespace misc
