#include "dice/navigation.h"
#include "app/navigationtours.h"
#include "dice/deajouer.h"

namespace dice {

void installerNavigation(Deajouer& fenetre)
{
    app::installerNavigationTours(fenetre);

    // N°83's nets read the pointer where the page last saw it.
    Deajouer* f = &fenetre;
    platform::MouseHandlers& page = fenetre.page->mouse();
    page.mouseMove = [previous = page.mouseMove, f](int button, int shift, int x, int y) {
        f->positionPointeur = QPoint(x, y);
        if (previous)
            previous(button, shift, x, y);
    };
}

} // namespace dice
