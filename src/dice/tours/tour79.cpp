// N°79 "Prophétie avec trois dés": played on the three dice, rolled by their launchers.
#include "dice/des.h"

namespace dice {

void installerTour79(Deajouer& fenetre)
{
    installerDesQuiRoulent(fenetre, 79, {1, 2, 3});
}

} // namespace dice
