// N°119 "L'as de l'addition": ten numbers beside the page, each from the third on the sum
// of the two before; the trick key "RESULTAT" shows their total, 55a + 88b.
#include "numbers/chiffres.h"
#include "numbers/trickscreen.h"
#include "platform/controls.h"
#include "platform/services.h"

namespace numbers {

namespace {

constexpr int kTour = 119;
constexpr int kNombres = 10;

void preparerColonne(Chiffres& fenetre)
{
    platform::Surface& colonne = *fenetre.imagepage;
    colonne.setPicture(QImage());
    colonne.resize(200, 400);
    colonne.move(fenetre.client->width() - 250, 100);
    colonne.cls();
    colonne.setBackColor(QColor(250, 250, 250));
    // Outlines only: the fill style left by another screen must not fill the frame.
    colonne.setFillStyle(1);
    colonne.setDrawWidth(3);
    colonne.box(10, 10, 190, 390, QColor(250, 200, 0));
    colonne.box(7, 7, 187, 387, QColor(150, 50, 150));
    colonne.setDrawWidth(1);
}

void start(Chiffres& fenetre)
{
    fenetre.commonStart(kTour);
    fenetre.Labtour->setText(QStringLiteral("RESULTAT"));
    fenetre.Labtour->adjustSize();
    preparerColonne(fenetre);

    platform::services().random->randomize();
    const int a = platform::randomWhole(9);
    const int b = platform::randomWhole(90);
    fenetre.compteur1 = QString::number(a);
    fenetre.compteur2 = QString::number(b);

    platform::Surface& colonne = *fenetre.imagepage;
    colonne.setFontName(QStringLiteral("Courier New"));
    colonne.setFontSize(18);
    colonne.setForeColor(QColor(0, 20, 20));
    int avant = a;
    int nombre = b;
    colonne.printAt(colonne.width() / 3, 30, QString::number(a));
    for (int i = 1; i < kNombres; ++i) {
        colonne.printAt(colonne.width() / 3, 30 + 20 * i, QString::number(nombre));
        const int suivant = avant + nombre;
        avant = nombre;
        nombre = suivant;
    }
    colonne.printAt(50, 250, QStringLiteral("________"));
    colonne.printAt(50, 290, QStringLiteral("Total ?"));
    colonne.show();
}

// The ten numbers add up to 55a + 88b; the calculator's own state is left alone.
void montrerTotal(Chiffres& fenetre)
{
    const qint64 total = 55 * fenetre.compteur1.toLongLong() + 88 * fenetre.compteur2.toLongLong();
    fenetre.Lecture->setText(QString::number(total));
}

} // namespace

void installerTour119(Chiffres& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { start(fenetre); });
    addTrickKeyAction(fenetre, kTour, [&fenetre] { montrerTotal(fenetre); });
}

} // namespace numbers
