// N°111 "Les points révélés": played on the three dice, rolled by their launchers.
#include "dice/dice.h"

namespace dice {

void installerTour111(Deajouer& fenetre)
{
    addRollingDice(fenetre, 111, {1, 2, 3});
}

} // namespace dice
