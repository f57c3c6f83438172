// N°130 "La mémoire du calendrier": the spectator picks any date on the month calendar and
// the magician names its weekday.
#include "app/imagepage.h"
#include "misc/form2.h"

namespace misc {

void installerTour130(Form2& fenetre)
{
    fenetre.setTrickStart(130, [&fenetre] {
        fenetre.commonStart(130);
        fenetre.calendrier1->show();
        app::showImagepage(fenetre, 109, 372, 20);
    });
}

} // namespace misc
