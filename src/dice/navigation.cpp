#include "dice/navigation.h"
#include "app/tricknavigation.h"
#include "dice/deajouer.h"

namespace dice {

void installerNavigation(Deajouer& fenetre)
{
    app::installTrickNavigation(fenetre);

    // N°83's nets read the pointer where the page last saw it.
    Deajouer* f = &fenetre;
    platform::chainBefore(fenetre.page->mouse().mouseMove, [f](int, int, int x, int y) { f->positionPointeur = QPoint(x, y); });
}

} // namespace dice
