// N°129 "Le chapeau du magicien": an empty top hat beside the page; seven seconds later a
// rabbit sits in it.
#include "app/pages/pageengine.h"
#include "app/tricktimer.h"
#include "misc/timedreveal.h"
#include "misc/form2.h"

namespace misc {

namespace {

constexpr int kTour = 129;
constexpr int chapeauVide = 110;
constexpr int chapeauAuLapin = 111;

} // namespace

// The page's pointer stays the arrow: the page reset gives it back and this trick sets no
// picture of its own.
void installerTour129(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        app::pages::placePicture(*fenetre.imagepage, *fenetre.page, {chapeauVide, 250, 100, std::nullopt});
        startTimedReveal(fenetre);
    });
    app::addTimerStep(fenetre, kTour, [&fenetre] {
        advanceTimedReveal(fenetre, [&fenetre] { fenetre.imagepage->setBitmap(chapeauAuLapin); });
    });
}

} // namespace misc
