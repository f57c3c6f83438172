#include "misc/cadranlettres.h"
#include "app/tricktimer.h"
#include "misc/randomart.h"
#include "misc/form2.h"
#include "platform/surface.h"

namespace misc {

namespace {

// Where each letter's top-left corner stands, the same on both dials.
constexpr std::array<QPoint, 12> placesDesLettres = {{
    {260, 96}, {200, 132}, {178, 184}, {178, 238}, {213, 296}, {262, 324},
    {328, 324}, {386, 286}, {416, 238}, {412, 180}, {378, 126}, {326, 96},
}};
constexpr int rayonDuCadran = 160;
constexpr int rayonDuDisque = 80;

} // namespace

void dessinerCadranLettres(platform::Surface& page, const CadranLettres& cadran)
{
    for (std::size_t i = 0; i < placesDesLettres.size(); ++i)
        page.printAt(placesDesLettres[i].x(), placesDesLettres[i].y(), QString::fromUtf8(cadran.lettres[i]));
    page.setFillStyle(1);
    page.setForeColor(cadran.trait);
    page.circle(centreDuCadran.x(), centreDuCadran.y(), rayonDuCadran);
    for (const QLine& diametre : cadran.diametres)
        page.line(diametre.x1(), diametre.y1(), diametre.x2(), diametre.y2());
    page.setFillStyle(0);
    page.setFillColor(cadran.disque);
    page.circle(centreDuCadran.x(), centreDuCadran.y(), rayonDuDisque, cadran.contourDisque);
}

void installerCadranLettres(Form2& fenetre, int numero, const CadranLettres& cadran)
{
    fenetre.setTrickStart(numero, [&fenetre, numero, &cadran] {
        fenetre.commonStart(numero);
        fenetre.page->setFocus();
        dessinerCadranLettres(*fenetre.page, cadran);
        fenetre.Timer1->setEnabled(true);
    });
    app::addTimerStep(fenetre, numero, [&fenetre, &cadran] {
        drawRandomArt(*fenetre.page, centreDuCadran, cadran.rayonEllipse);
    });
    app::addTimerKeys(fenetre, numero);
}

} // namespace misc
