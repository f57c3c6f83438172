// N°120 "Disparition": seven seconds after the start the pointer vanishes from the page,
// and seven seconds later it is back.
#include "misc/form2.h"
#include "misc/tours.h"
#include <QCursor>
#include "platform/bitmaps.h"

namespace misc {

namespace {

constexpr int numero = 120;
constexpr int attente = 7000;
constexpr int pointeurInvisible = 115;

// Steps: "1" waiting, "2" vanished, "3" over (the ticks that follow do nothing).
void disparaitre(Form2& fenetre)
{
    if (fenetre.compteurtimer1 == QLatin1String("2")) {
        fenetre.page->setPointer(QCursor(Qt::ArrowCursor));
        fenetre.compteurtimer1 = QStringLiteral("3");
        fenetre.Timer1->setInterval(999);
    }
    if (fenetre.compteurtimer1 == QLatin1String("1")) {
        fenetre.Timer1->setInterval(attente);
        fenetre.page->setPointer(platform::pointer(pointeurInvisible));
        fenetre.compteurtimer1 = QStringLiteral("2");
    }
}

} // namespace

void installerTour120(Form2& fenetre)
{
    fenetre.setTrickStart(numero, [&fenetre] {
        commencer(fenetre, numero);
        fenetre.compteurtimer1 = QStringLiteral("1");
        fenetre.Timer1->setInterval(attente);
        fenetre.Timer1->setEnabled(true);
    });
    fenetre.blocs(numero).tic = [&fenetre] { disparaitre(fenetre); };
}

} // namespace misc
