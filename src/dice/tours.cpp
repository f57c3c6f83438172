#include "dice/tours.h"
#include "dice/deajouer.h"
#include "dice/navigation.h"
#include "dice/registre.h"

namespace dice {

void installTricks(Deajouer& fenetre)
{
    app::installTricks(fenetre, registre());
    installerNavigation(fenetre);
}

} // namespace dice
