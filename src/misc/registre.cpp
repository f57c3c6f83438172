#include "misc/registre.h"
#include "misc/form2.h"
#include "misc/tours.h"

namespace misc {

const app::RegistrationTable<Form2>& registre()
{
    static const app::RegistrationTable<Form2> table = {
        {1, installerTour1},
        {3, installerTour3},
        {4, installerTour4},
        {5, installerTour5},
        {6, installerTour6},
        {7, installerTour7},
        {8, installerTour8},
        {9, installerTour9},
        {11, installerTour11},
        {13, installerTour13},
        {14, installerTour14},
        {15, installerTour15},
        {16, installerTour16},
        {17, installerTour17},
        {18, installerTour18},
        {19, installerTour19},
        {20, installerTour20},
        {21, installerTour21},
        {22, installerTour22},
        {32, installerTour32},
        {33, installerTour33},
        {34, installerTour34},
        {37, installerTour37},
        {39, installerTour39},
        {40, installerTour40},
        {42, installerTour42},
        {44, installerTour44},
        {48, installerTour48},
        {49, installerTour49},
        {50, installerTour50},
        {51, installerTour51},
        {54, installerTour54},
        {56, installerTour56},
        {62, installerTour62},
        {63, installerTour63},
        {64, installerTour64},
        {69, installerTour69},
        {73, installerTour73},
        {76, installerTour76},
        {82, installerTour82},
        {90, installerTour90},
        {94, installerTour94},
        {95, installerTour95},
        {97, installerTour97},
        {105, installerTour105},
        {107, installerTour107},
        {108, installerTour108},
        {110, installerTour110},
        {112, installerTour112},
        {114, installerTour114},
        {120, installerTour120},
        {127, installerTour127},
        {128, installerTour128},
        {129, installerTour129},
        {130, installerTour130},
        {131, installerTour131},
        {134, installerTour134},
    };
    return table;
}

} // namespace misc
