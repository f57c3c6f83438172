// N°2 "Ordi-prédiction": the magic hat waits under its "?"; the trick timer makes it glow
// and the magician's secret keys bring the predicted card out of it.
#include "cards/cardentry.h"
#include "cards/cartes.h"
#include "cards/circles.h"
#include "cards/figures.h"
#include "cards/scenes.h"
#include "platform/timer.h"

namespace cards {

namespace {

constexpr int kTour = 2;

constexpr int gaucheDansLaBoule = 269;   // the one ball in the middle

void touche(Cartes& fenetre, int code)
{
    // The ball is drawn again at every key, over the "?" until the next tick.
    bouledecristal(*fenetre.page, 305);
    if (chooseSuit(fenetre, code))
        return;
    const std::optional<QString> rang = rankOfKey(code);
    const QString couleur = chosenSuit(fenetre);
    if (rang && !couleur.isEmpty())
        showTypedCard(fenetre, *rang, couleur, gaucheDansLaBoule);
}

// The first circle covers the whole page: its background changes colour every tick; the
// hat is drawn again over the circles.
const CircleAnimation circles = {{{306, 210}}, {circle(400), circle(300), circle(200), circle(120)},
                                  [](platform::Surface& page) { drawMagicHat(page, 305); }};

} // namespace

void installerTour2(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        fenetre.page->setFocus();
        drawMagicHat(*fenetre.page, 305);
        fenetre.Timer1->setEnabled(true);
    });
    platform::chainAfter(fenetre.trick(kTour).pageKeyDown, [&fenetre](int code, int) {
        if (fenetre.onTrickScreen(kTour))
            touche(fenetre, code);
    });
    addCircles(fenetre, kTour, circles);
}

} // namespace cards
