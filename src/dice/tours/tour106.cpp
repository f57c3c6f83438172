// N°106 "Les points cachés": played on the three dice, rolled by their launchers.
#include "dice/dice.h"

namespace dice {

void installerTour106(Deajouer& fenetre)
{
    addRollingDice(fenetre, 106, {1, 2, 3});
}

} // namespace dice
