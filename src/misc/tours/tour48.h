#pragma once
// N°48 "Divination spectaculaire": seven starred words, one of four lists drawn at each start.
#include <QPoint>
#include <array>

namespace misc {

// The stars' centres; each word is printed 20 pixels to the right of its star.
const std::array<QPoint, 7>& etoiles48();
// List s (1 to 4): one word of each length from 3 to 9 letters, star by star.
const std::array<const char*, 7>& liste48(int s);

} // namespace misc
