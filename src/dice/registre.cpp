#include "dice/registre.h"
#include "dice/deajouer.h"
#include "dice/tours.h"

namespace dice {

const app::RegistrationTable<Deajouer>& registre()
{
    static const app::RegistrationTable<Deajouer> table = {
        {26, installerTour26},
        {28, installerTour28},
        {79, installerTour79},
        {83, installerTour83},
        {106, installerTour106},
        {111, installerTour111},
        {125, installerTour125},
    };
    return table;
}

} // namespace dice
