// N°80 "La pyramide du cartomane": seven plain coloured cards in a pyramid, from which the
// magician forces one by counting (told by its secret pages).
#include "cards/cartes.h"
#include "platform/controls.h"

namespace cards {

namespace {

constexpr int kTour = 80;

struct Carton {
    const char* image;
    int bitmap;
    int left;
    int top;
};

// One card on top, three in the middle row, three at the base, symmetric about x 348.5.
const Carton pyramide[7] = {
    {"cardas", 425, 313, 50},   // yellow
    {"card2s", 426, 233, 170},  // green
    {"card3s", 427, 313, 170},  // orange
    {"card4s", 428, 393, 170},  // blue
    {"card5s", 429, 193, 290},  // violet
    {"card6s", 430, 313, 290},  // red
    {"card7s", 431, 433, 290},  // pink
};

} // namespace

void installerTour80(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        for (const Carton& carton : pyramide) {
            platform::ImageControl* image = fenetre.card(QString::fromLatin1(carton.image));
            image->setBitmap(carton.bitmap);
            image->move(carton.left, carton.top);
            image->show();
        }
    });
}

} // namespace cards
