#pragma once
// The cities of trick N°40 and their nine placements on the ring of medallions.
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

namespace misc {

class Form2;

using Placement = std::array<QString, 9>;   // by medallion, clockwise from the top

// Placement 1 to 9; the ninth medallion holds the prediction.
const Placement& villesDuPlacement(int placement);
// Where "NEW-YORK", the longest name, is printed in that placement (none in the first).
std::optional<QPoint> placeDeNewYork(int placement);
// The cities in the order the second secret page draws them, 1 to 9.
const std::array<QString, 9>& villesTirees();

// The second secret page's medallion (shadow, black rim, yellow face); then the timer goes on.
void dessinerMedaillonSecret(Form2& fenetre);

} // namespace misc
