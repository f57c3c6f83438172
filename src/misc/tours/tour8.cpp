// N°8 "De 1 à 12": a number from 1 to 12 drawn by chance, printed huge in red over its blue
// shadow beside the magician's picture. The hidden strip brings the same screen with a 7,
// printed exactly as a drawn 7 is, so that nothing tells the forced screen from a restart.
#include "app/imagepage.h"
#include "app/randomdraw.h"
#include "misc/form2.h"
#include "misc/secretpictures.h"
#include "platform/services.h"

namespace misc {
namespace {

constexpr int kTour = 8;

void ecran(Form2& fenetre, int nombre)
{
    platform::Surface& page = *fenetre.page;
    // Printed as a number is: a blank where the sign would stand, and one after it.
    const QString texte = QStringLiteral(" %1 ").arg(nombre);
    page.setFontSize(150);
    page.setForeColor(QColor(20, 20, 255));
    page.printAt(20, 20, texte);
    page.setForeColor(QColor(255, 0, 0));
    page.printAt(23, 23, texte);
}

void start(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    app::showImagepage(fenetre, 104, 317, 49);
    ecran(fenetre, app::randomDraw(12));
}

void ecranForce(Form2& fenetre)
{
    ecran(fenetre, 7);
    app::showImagepage(fenetre, 104, 317, 49);
}

} // namespace

void installerTour8(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { start(fenetre); });
    fenetre.trick(kTour).forcedScreen.draw = [&fenetre] { ecranForce(fenetre); };
    addSecretCurtain(fenetre, kTour, 1);
}

} // namespace misc
