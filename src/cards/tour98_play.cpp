// N°98: a press on a tab shows its list of cards, from the same table the start shows
// list A from.
#include "cards/cardevents.h"
#include "cards/cartes.h"
#include "cards/jeuquestions.h"
#include "cards/pointeurcartes.h"
#include "cards/scenes.h"
#include "platform/events.h"

namespace cards {

namespace {

constexpr int tour = 98;

// The tab under (x, y), strictly inside it; 0 on a tab's edge or off the tabs.
int ongletSous(int x, int y)
{
    if (!(380 < y && y < 410))
        return 0;
    for (int k = 1; k <= nombreListes98; ++k) {
        const int gauche = 69 + 80 * (k - 1);
        if (gauche < x && x < gauche + 80)
            return k;
    }
    return 0;
}

void appuyer(Cartes& fenetre, int x, int y)
{
    platform::Surface& page = *fenetre.page;
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(16);
    if (const int onglet = ongletSous(x, y)) {
        page.cls();
        // The tabs are drawn with a transparent fill, which the following screens inherit.
        page.setFillStyle(1);
        afficherListe98(page, onglet);
    }
}

} // namespace

void installerJeu98(Cartes& fenetre)
{
    Cartes* f = &fenetre;
    platform::chainAfter(fenetre.trick(tour).page, [f](const app::MouseEvent& event) {
        if (event.kind == app::MouseEvent::Down && (event.button & platform::LeftButton) && f->onTrickScreen(tour))
            appuyer(*f, event.x, event.y);
    });
}

} // namespace cards
