#include "app/magneto.h"
#include "cards/cartes.h"
#include "cards/pointeurcartes.h"
#include "platform/events.h"

namespace cards {

void installerPointeurCartes(Cartes& fenetre)
{
    platform::MouseHandlers& souris = fenetre.page->mouse();
    Cartes* f = &fenetre;

    // Leaving the Magnéto button for the page puts its normal face back, shown or not;
    // with the sound off the button keeps the face it has.
    platform::chainBefore(souris.mouseMove, [f](int, int, int, int) {
        if (f->compteurson == QLatin1String("0"))
            app::eteindreMagneto(*f);
    });
}

} // namespace cards
