// N°7 "Les nombres psychiques": the spectators call an index and the magician recites its
// number. Screen (1/2) shows numbers 01 to 45, screen (2/2) 46 to 90; the page buttons switch.
#include "misc/tours/tour7.h"
#include "misc/form2.h"

namespace misc {

QString nombrePsychique(int k)
{
    const int p = k == 1 ? 90 : k - 1;
    const int s = p + 9;
    QString chiffres;
    int a = s % 10;
    int b = (s / 10) % 10;
    chiffres += QChar('0' + a);
    chiffres += QChar('0' + b);
    for (int n = 0; n < 4; ++n) {
        const int c = (a + b) % 10;
        chiffres += QChar('0' + c);
        a = b;
        b = c;
    }
    return chiffres;
}

QString ligneNombres(int premier, int i)
{
    QStringList entrees;
    for (int colonne = 0; colonne < 3; ++colonne) {
        const int k = premier - 1 + i + 15 * colonne;
        entrees << QStringLiteral("(%1)  %2").arg(k, 2, 10, QLatin1Char('0')).arg(nombrePsychique(k));
    }
    return entrees.join(QStringLiteral("   *   ")) + QStringLiteral("  ");
}

namespace {

constexpr int kTour = 7;

const QString kPartie1 = QStringLiteral("Tour N° 7 : Les nombres psychiques (1/2)");
const QString kPartie2 = QStringLiteral("Tour N° 7 : Les nombres psychiques (2/2)");

// Fifteen lines at column 10 from where the page reset left the print position, in its font.
void imprimerPartie(platform::Surface& page, int premier)
{
    for (int i = 1; i <= 15; ++i) {
        page.tab(10);
        page.print(ligneNombres(premier, i));
    }
}

} // namespace

void installerTour7(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        imprimerPartie(*fenetre.page, 1);
    });
    // The bibliography page keeps the caption of the part it was opened from, so the
    // buttons act there as on that part.
    fenetre.trick(kTour).partButtons = [&fenetre](bool suivante) {
        if (suivante && fenetre.titrefenetre() == kPartie1) {
            showTrickScreen(fenetre, kTour, kPartie2);
            imprimerPartie(*fenetre.page, 46);
        } else if (!suivante && fenetre.titrefenetre() == kPartie2) {
            fenetre.startTrick(kTour);
        }
    };
}

} // namespace misc
