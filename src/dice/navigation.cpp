#include "dice/navigation.h"
#include "app/tricknavigation.h"
#include "dice/deajouer.h"

namespace dice {

void installNavigation(Deajouer& window)
{
    app::installTrickNavigation(window);

    // A trick that plays what lies under the pointer reads it where the page last saw it.
    Deajouer* f = &window;
    platform::chainBefore(window.page->mouse().mouseMove, [f](int, int, int x, int y) { f->pointerPosition = QPoint(x, y); });
}

} // namespace dice
