// N°79 "Prophétie avec trois dés": played on the three dice, rolled by their launchers.
#include "dice/dice.h"

namespace dice {

void installerTour79(Deajouer& fenetre)
{
    addRollingDice(fenetre, 79, {1, 2, 3});
}

} // namespace dice
