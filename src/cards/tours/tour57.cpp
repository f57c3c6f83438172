// N°57 "L'as psychique": a green band of light under an empty page; the trick timer then
// shows the aces one after the other until the spectator stops it. The aces: a press on the
// ace shown stops the trick timer, so the spectator's ace stays on the crystal ball.
#include "app/tricktimer.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/reactionhelpers.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include <algorithm>

namespace cards {

namespace {

constexpr int kTour = 57;

void installerCartes57(Cartes& fenetre)
{
    CardReactions reactions;
    reactions.carries = [](const QString& carte) {
        for (const char* as : {"cardas", "cardah", "cardad", "cardac"})
            if (carte == QLatin1String(as))
                return true;
        return false;
    };
    reactions.leftDown = [&fenetre](const QString&) {
        if (fenetre.onTrickScreen(kTour))
            fenetre.Timer1->setEnabled(false);
    };
    addCardReactions(fenetre, kTour, std::move(reactions));
}

// An ace in the crystal ball at every tick.
struct As {
    const char* image;
    const char* son;
};
// By the number drawn, 1 to 4.
constexpr As lesAs[4] = {
    {"cardas", "sound\\as.wav"},
    {"cardah", "sound\\ah.wav"},
    {"cardad", "sound\\ad.wav"},
    {"cardac", "sound\\ac.wav"},
};
constexpr QPoint placeDeLAs{269, 134};
// Long enough for the ace's name to be heard before the next one.
constexpr int intervalleAvecSon = 3000;

void montrerUnAs(Cartes& fenetre)
{
    const int k = std::clamp(randomDraw(4, 1), 1, 4);
    bouledecristal(*fenetre.page, 305);
    const As& as = lesAs[k - 1];
    if (fenetre.compteurson == QLatin1String("0")) {
        fenetre.Timer1->setInterval(intervalleAvecSon);
        fenetre.playSound(QString::fromLatin1(as.son));
    }
    // Earlier aces stay beneath it at the same place.
    platform::ImageControl* image = fenetre.card(QString::fromLatin1(as.image));
    image->move(placeDeLAs);
    image->show();
    image->bringToFront();
}

} // namespace

void installerTour57(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        fenetre.page->setFocus();
        showImagepage(fenetre, 374, 80, 330);
        fenetre.Timer1->setEnabled(true);
    });
    installerCartes57(fenetre);
    app::addTimerStep(fenetre, kTour, [&fenetre] { montrerUnAs(fenetre); });
    app::addTimerKeys(fenetre, kTour);
}

} // namespace cards
