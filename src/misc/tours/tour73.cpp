// N°73 "La mémoire du comptable": a spectator names a code of the table and the magician,
// who seems to know the thirty numbers by heart, rebuilds its number from the code alone.
#include "misc/tours/tour73.h"
#include "misc/form2.h"

namespace misc {

namespace {

constexpr int kTour = 73;

// Each text at its column, blanks before and between.
QString enColonnes(const QString (&textes)[3], const int (&colonnes)[3])
{
    QString ligne;
    for (int k = 0; k < 3; ++k)
        ligne = ligne.leftJustified(colonnes[k], QLatin1Char(' ')) + textes[k];
    return ligne;
}

} // namespace

QString nombre73(int v)
{
    const int t = v / 10;
    const int u = v % 10;
    const int difference = u > t ? t + 10 - u : t - u;
    return QString::number(t + u) + QString::number(2 * v) + QString::number(difference) + QString::number(t * u);
}

QString lignecodes73(int q)
{
    const QString rang = q == 0 ? QString() : QString::number(q);
    const QString codes[3] = {QLatin1Char('A') + rang, QLatin1Char('B') + rang, QLatin1Char('C') + rang};
    return enColonnes(codes, {7, 22, 37});
}

QString lignenombres73(int q)
{
    const QString nombres[3] = {nombre73(30 + q), nombre73(40 + q), nombre73(50 + q)};
    return enColonnes(nombres, {5, 20, 35}) + QLatin1Char(' ');
}

void installerTour73(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        platform::Surface& page = *fenetre.page;
        page.setFontSize(12);
        page.setFontName(QStringLiteral("Courier New"));
        for (int q = 0; q <= 9; ++q) {
            page.setForeColor(QColor(200, 0, 20));
            page.tab(3);
            page.print(lignecodes73(q));
            page.setForeColor(QColor(0, 0, 50));
            page.tab(3);
            page.print(lignenombres73(q));
        }
    });
}

} // namespace misc
