// N°16 "Le cadran magique": a red dial of twelve letters around a yellow disc, in which
// the timer paints random art.
#include "misc/artaleatoire.h"
#include "misc/cadranlettres.h"
#include "misc/form2.h"
#include "misc/tours.h"

namespace misc {

namespace {

constexpr int numero = 16;
constexpr int rayonEllipse = 20;
const QColor rouge(255, 0, 0);

const CadranLettres cadran = {
    {"M", "E", "U", "H", "S", "P", "I", "A", "C", "R", "O", "G"},
    rouge,
    {{QLine(300, 60, 300, 380), QLine(140, 220, 460, 220), QLine(378, 82, 218, 359),
      QLine(161, 302, 439, 140), QLine(220, 82, 380, 359), QLine(161, 140, 437, 302)}},
    QColor(255, 255, 0),
    rouge,
};

} // namespace

void installerTour16(Form2& fenetre)
{
    fenetre.setTrickStart(numero, [&fenetre] {
        commencer(fenetre, numero);
        fenetre.page->setFocus();
        dessinerCadranLettres(*fenetre.page, cadran);
        fenetre.Timer1->setEnabled(true);
    });
    fenetre.blocs(numero).tic = [&fenetre] { dessinerArtAleatoire(*fenetre.page, centreDuCadran, rayonEllipse); };
}

} // namespace misc
