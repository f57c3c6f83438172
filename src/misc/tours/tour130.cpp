// N°130 "La mémoire du calendrier": the spectator picks any date on the month calendar and
// the magician names its weekday.
#include "app/imagepage.h"
#include "misc/form2.h"

namespace misc {

constexpr int kTour = 130;

void installerTour130(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        fenetre.calendrier1->show();
        app::showImagepage(fenetre, 109, 372, 20);
    });
}

} // namespace misc
