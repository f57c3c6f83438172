// N°129 "Le chapeau du magicien": an empty top hat beside the page; seven seconds later a
// rabbit sits in it.
#include "app/pages/pageengine.h"
#include "misc/form2.h"
#include "misc/tours.h"
#include <QCursor>

namespace misc {

namespace {

constexpr int numero = 129;
constexpr int attente = 7000;
constexpr int chapeauVide = 110;
constexpr int chapeauAuLapin = 111;

// Steps: "1" waiting, "2" the rabbit shown, "3" over. The page's pointer is the arrow
// throughout: the page reset gives it back and this trick sets no picture of its own.
void faireApparaitre(Form2& fenetre)
{
    if (fenetre.compteurtimer1 == QLatin1String("2")) {
        fenetre.page->setPointer(QCursor(Qt::ArrowCursor));
        fenetre.compteurtimer1 = QStringLiteral("3");
        fenetre.Timer1->setInterval(999);
    }
    if (fenetre.compteurtimer1 == QLatin1String("1")) {
        fenetre.Timer1->setInterval(attente);
        fenetre.imagepage->setBitmap(chapeauAuLapin);
        fenetre.compteurtimer1 = QStringLiteral("2");
    }
}

} // namespace

void installerTour129(Form2& fenetre)
{
    fenetre.setTrickStart(numero, [&fenetre] {
        commencer(fenetre, numero);
        app::pages::placePicture(*fenetre.imagepage, *fenetre.page, {chapeauVide, 250, 100, std::nullopt});
        fenetre.compteurtimer1 = QStringLiteral("1");
        fenetre.Timer1->setInterval(attente);
        fenetre.Timer1->setEnabled(true);
    });
    fenetre.blocs(numero).tic = [&fenetre] { faireApparaitre(fenetre); };
}

} // namespace misc
