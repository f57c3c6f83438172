#include "app/magneto.h"
#include "cards/cardpointer.h"
#include "cards/cartes.h"
#include "platform/events.h"

namespace cards {

void installCardPointer(Cartes& fenetre)
{
    platform::MouseHandlers& mouse = fenetre.page->mouse();
    Cartes* f = &fenetre;

    // Leaving the Magnéto button for the page puts its normal face back, shown or not;
    // with the sound off the button keeps the face it has.
    platform::chainBefore(mouse.mouseMove, [f](int, int, int, int) {
        if (f->compteurson == QLatin1String("0"))
            app::showMagnetoNormal(*f);
    });
}

} // namespace cards
