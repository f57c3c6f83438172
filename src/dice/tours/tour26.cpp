// N°26 "Les dés sont jetés": played on the left and right dice, rolled by their launchers.
#include "dice/dice.h"

namespace dice {

void installerTour26(Deajouer& fenetre)
{
    addRollingDice(fenetre, 26, {1, 3});
}

} // namespace dice
