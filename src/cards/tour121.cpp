// N°121 "L'erreur est humaine": the seven of hearts drawn with one pip missing, and a black
// pip lying on the hat; a click on the hat or the pip sets the pip sliding into the card.
#include "cards/cartes.h"
#include "cards/scenes.h"
#include "cards/tours.h"

namespace cards {

namespace {

// The three sevens take the size of these pictures (the page reset leaves them unstretched).
void poserImage(platform::ImageControl* image, int bitmap, int left, int top)
{
    image->setBitmap(bitmap);
    image->move(left, top);
    image->show();
}

} // namespace

void installerTour121(Cartes& fenetre)
{
    fenetre.setTrickStart(121, [&fenetre] {
        commencer(fenetre, 121);
        platform::ImageControl* chapeau = fenetre.carte(QStringLiteral("card7s"));
        poserImage(chapeau, 109, 317, 49);
        chapeau->sendToBack();
        platform::ImageControl* pointCoeur = fenetre.carte(QStringLiteral("card7h"));
        poserImage(pointCoeur, 491, 325, 220);
        pointCoeur->bringToFront();
        platform::ImageControl* sept = fenetre.carte(QStringLiteral("card7d"));
        poserImage(sept, 488, 125, 110);
        sept->sendToBack();
        fenetre.page->setFocus();
    });
}

} // namespace cards
