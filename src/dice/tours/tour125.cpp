// N°125 "Je devine les points": played on the left and right dice, rolled by their launchers.
#include "dice/dice.h"

namespace dice {

void installerTour125(Deajouer& fenetre)
{
    addRollingDice(fenetre, 125, {1, 3});
}

} // namespace dice
