#include "numbers/registre.h"
#include "numbers/chiffres.h"
#include "numbers/tours.h"

namespace numbers {

const app::RegistrationTable<Chiffres>& registre()
{
    // N°31's trick key acts before N°119's on one click: N°31 comes first.
    static const app::RegistrationTable<Chiffres> table = {
        {10, nullptr},
        {23, nullptr},
        {24, installerTour24},
        {25, nullptr},
        {27, nullptr},
        {29, nullptr},
        {30, nullptr},
        {31, installerTour31},
        {35, nullptr},
        {36, nullptr},
        {38, nullptr},
        {45, nullptr},
        {46, nullptr},
        {55, nullptr},
        {58, nullptr},
        {61, nullptr},
        {65, nullptr},
        {85, nullptr},
        {87, nullptr},
        {92, nullptr},
        {96, nullptr},
        {99, nullptr},
        {100, nullptr},
        {101, nullptr},
        {102, nullptr},
        {103, nullptr},
        {104, nullptr},
        {115, nullptr},
        {118, nullptr},
        {119, installerTour119},
        {123, nullptr},
    };
    return table;
}

} // namespace numbers
