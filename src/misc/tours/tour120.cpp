// N°120 "Disparition": seven seconds after the start the pointer vanishes from the page,
// and seven seconds later it is back (at once if the mouse moves over the page).
#include "misc/timedreveal.h"
#include "misc/form2.h"
#include "app/pages/windowpages.h"
#include "app/tricktimer.h"
#include "platform/bitmaps.h"

namespace misc {

namespace {

constexpr int kTour = 120;
constexpr int pointeurInvisible = 115;

} // namespace

void installerTour120(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        startTimedReveal(fenetre);
    });
    app::addTimerStep(fenetre, kTour, [&fenetre] {
        advanceTimedReveal(fenetre, [&fenetre] { fenetre.page->setPointer(platform::pointer(pointeurInvisible)); });
    });
    // On its secret page, a click on the pointer picture draws the border of the zone where
    // the trick works; the next page reset takes it away.
    platform::chainAfter(fenetre.trick(kTour).imagepage, [&fenetre](const app::MouseEvent& evenement) {
        if (evenement.kind == app::MouseEvent::Click
            && app::pages::onTextPage(fenetre, app::pages::PageKind::Secret, 1))
            fenetre.page->setBorderStyle(1);
    });
}

} // namespace misc
