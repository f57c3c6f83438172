#include "cards/pointeurcartes.h"
#include "cards/cartes.h"
#include "cards/magneto.h"
#include "platform/events.h"

namespace cards {

void installerPointeurCartes(Cartes& fenetre)
{
    platform::MouseHandlers& souris = fenetre.page->mouse();
    Cartes* f = &fenetre;

    // Leaving the Magnéto button for the page puts its normal face back, shown or not;
    // with the sound off the button keeps the face it has.
    souris.mouseMove = [suite = souris.mouseMove, f](int button, int shift, int x, int y) {
        if (f->compteurson == QLatin1String("0"))
            app::eteindreMagneto(*f);
        if (suite)
            suite(button, shift, x, y);
    };

    souris.mouseDown = [avant = souris.mouseDown, f](int button, int shift, int x, int y) {
        if (avant)
            avant(button, shift, x, y);
        if (button & platform::MiddleButton)
            f->page->print(QStringLiteral("bouton central"));
    };
}

} // namespace cards
