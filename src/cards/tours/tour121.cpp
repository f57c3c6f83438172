// N°121 "L'erreur est humaine": the seven of hearts drawn with one pip missing, and a black
// pip lying on the hat; a click on the hat or the pip sets the pip sliding into the card. A
// click on the black heart (card7h) or on the hat (card7s) sets the trick timer going,
// which slides the heart into the seven.
#include "app/tricktimer.h"
#include "cards/cartes.h"
#include "cards/reactionhelpers.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace cards {

namespace {

constexpr int kTour = 121;

void installerCartes121(Cartes& fenetre)
{
    CardReactions reactions;
    reactions.carries = [](const QString& carte) {
        return carte == QLatin1String("card7h") || carte == QLatin1String("card7s");
    };
    reactions.click = [&fenetre](const QString&) {
        if (fenetre.onTrickScreen(kTour))
            fenetre.Timer1->setEnabled(true);
    };
    addCardReactions(fenetre, kTour, std::move(reactions));
}

// The three sevens take the size of these pictures (the page reset leaves them unstretched).
void poserImage(platform::ImageControl* image, int bitmap, int left, int top)
{
    image->setBitmap(bitmap);
    image->move(left, top);
    image->show();
}

// At every tick the pip slides left into the seven.
constexpr int pasDuPoint = 5;
constexpr int pointRougeA = 220;     // left edge where the black pip turns red
constexpr int pointEnPlaceA = 200;   // left edge where it lies on the missing pip's place
constexpr int pointRouge = 490;
constexpr int huitDeCoeur = 489;

void glisserLePoint(Cartes& fenetre)
{
    platform::ImageControl* point = fenetre.card(QStringLiteral("card7h"));
    point->move(point->x() - pasDuPoint, point->y());
    if (point->x() == pointRougeA)
        point->setBitmap(pointRouge);
    if (point->x() == pointEnPlaceA) {
        fenetre.card(QStringLiteral("card7d"))->setBitmap(huitDeCoeur);
        point->hide();
        fenetre.Timer1->setEnabled(false);
    }
}

} // namespace

void installerTour121(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        platform::ImageControl* chapeau = fenetre.card(QStringLiteral("card7s"));
        poserImage(chapeau, 109, 317, 49);
        chapeau->sendToBack();
        platform::ImageControl* pointCoeur = fenetre.card(QStringLiteral("card7h"));
        poserImage(pointCoeur, 491, 325, 220);
        pointCoeur->bringToFront();
        platform::ImageControl* sept = fenetre.card(QStringLiteral("card7d"));
        poserImage(sept, 488, 125, 110);
        sept->sendToBack();
        fenetre.page->setFocus();
    });
    installerCartes121(fenetre);
    app::addTimerStep(fenetre, kTour, [&fenetre] { glisserLePoint(fenetre); });
    app::addTimerKeys(fenetre, kTour);
}

} // namespace cards
