// N°31 "Les 9 animaux": the trick key reads "Suite" and turns the calculator screen into
// the nine numbered animals.
#include "numbers/chiffres.h"
#include "numbers/trickscreen.h"
#include "platform/controls.h"

namespace numbers {

namespace {

constexpr int kTour = 31;

struct Animal {
    int x;
    int y;
    const char* texte;
};
const Animal kAnimaux[] = {
    {20, 50, "18 = HIPPOPOTAME"}, {20, 180, "2 = LAPIN"},      {20, 330, "7 = KANGOUROU"},
    {200, 100, "5 = PANDA"},      {200, 230, "24 = RHINOCEROS"}, {200, 380, "16 = KARIBOU"},
    {400, 50, "10 = ELEPHANT"},   {400, 180, "8 = GIRAFE"},    {400, 330, "1 = ECUREUIL"},
};

void start(Chiffres& fenetre)
{
    fenetre.commonStart(kTour);
    fenetre.Labtour->setText(QStringLiteral("Suite"));
    fenetre.Labtour->adjustSize();
}

void montrerAnimaux(Chiffres& fenetre)
{
    platform::Surface& page = *fenetre.page;
    page.cls();
    hideCalculator(fenetre);
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(18);
    page.setForeColor(QColor(150, 25, 20));
    for (const Animal& animal : kAnimaux)
        page.printAt(animal.x, animal.y, QString::fromLatin1(animal.texte));
}

} // namespace

void installerTour31(Chiffres& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { start(fenetre); });
    addTrickKeyAction(fenetre, kTour, [&fenetre] { montrerAnimaux(fenetre); });
}

} // namespace numbers
