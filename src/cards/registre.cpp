#include "cards/registre.h"
#include "cards/cartes.h"
#include "cards/tours.h"

namespace cards {

const app::RegistrationTable<Cartes>& registre()
{
    static const app::RegistrationTable<Cartes> table = {
        {2, installerTour2},
        {12, installerTour12},
        {41, installerTour41},
        {43, installerTour43},
        {47, installerTour47},
        {52, installerTour52},
        {53, installerTour53},
        {57, installerTour57},
        {59, installerTour59},
        {60, installerTour60},
        {66, installerTour66},
        {67, installerTour67},
        {68, installerTour68},
        {70, installerTour70},
        {71, installerTour71},
        {72, installerTour72},
        {74, installerTour74},
        {75, installerTour75},
        {77, installerTour77},
        {78, installerTour78},
        {80, installerTour80},
        {81, installerTour81},
        {84, installerTour84},
        {86, installerTour86},
        {88, installerTour88},
        {89, installerTour89},
        {91, installerTour91},
        {93, installerTour93},
        {98, installerTour98},
        {109, installerTour109},
        {113, installerTour113},
        {116, installerTour116},
        {117, installerTour117},
        {121, installerTour121},
        {122, installerTour122},
        {124, installerTour124},
        {126, installerTour126},
        {132, installerTour132},
        {133, installerTour133},
    };
    return table;
}

} // namespace cards
