// N°97 "Gauche ou droite": two banknotes on each side of a line; the spectator hides one on
// each side by pressing it, and the magician finds the side of the 10 euros from the parity
// of a total the spectator reckons (with the calculator if need be).
#include "misc/form2.h"
#include "platform/controls.h"
#include <array>

namespace misc {

namespace {

constexpr int kTour = 97;

struct Billet97 {
    const char* image;
    int bitmap;   // 452 five euros, 453 ten euros
    int gauche;
    int haut;
};

// The right-hand notes touch the page's right edge: 626 less their width.
const std::array<Billet97, 4> billets97 = {{
    {"cardjd", 452, 10, 75},
    {"cardjh", 453, 10, 200},
    {"cardkc", 452, 476, 75},
    {"cardkh", 453, 476, 200},
}};

} // namespace

void installerTour97(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        platform::Surface& page = *fenetre.page;
        page.setDrawWidth(3);
        page.line(313, 42, 313, 360, QColor(120, 120, 155));
        for (const Billet97& billet : billets97) {
            platform::ImageControl& image = *fenetre.card(QLatin1String(billet.image));
            image.setBitmap(billet.bitmap);
            image.move(billet.gauche, billet.haut);
            image.show();
        }
    });
    fenetre.trick(kTour).image = [&fenetre](const QString& image, const app::MouseEvent& evenement) {
        if (evenement.kind != app::MouseEvent::Down || evenement.button != platform::LeftButton
            || !onStartScreen(fenetre, kTour))
            return;
        for (const Billet97& billet : billets97)
            if (image == QLatin1String(billet.image))
                fenetre.card(image)->hide();
    };
}

} // namespace misc
