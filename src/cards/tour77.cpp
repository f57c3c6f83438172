// N°77 "La carte au nombre aléatoire": a number from 1 to 52 drawn by chance, printed huge
// beside the hat picture.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/scenes.h"
#include "cards/tours.h"

namespace cards {

void ecranTour77(Cartes& fenetre, int nombre)
{
    platform::Surface& page = *fenetre.page;
    page.setFontSize(200);
    page.setForeColor(QColor(250, 0, 0));
    page.setCurrent(-60, 20);
    // Printed as a number is: a blank where the sign would stand, and one after it.
    page.print(QStringLiteral(" %1 ").arg(nombre));
    montrerImagepage(fenetre, 109, 300, 49);
}

void installerTour77(Cartes& fenetre)
{
    fenetre.setTrickStart(77, [&fenetre] {
        commencer(fenetre, 77);
        // The forcing strip is shown by the common start, from the trick table.
        ecranTour77(fenetre, tirerAuHasard(52, 1));
    });
}

} // namespace cards
