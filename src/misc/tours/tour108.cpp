// N°108 "Ordibrivane": twelve red tokens bearing numbers that add up to 340. A click turns
// a token yellow and shows its hidden number; the hidden numbers add up to 400. In the
// layouts the start draws every hidden number is the visible one plus 5, so the magician
// announces 400 minus 5 times the tokens still red. The hidden strip lays layout "5",
// where the hidden numbers gain 4 in the first and third columns and 6 in the second and
// fourth: the totals still hold, but the total on the screen becomes 400 minus 4 per red
// token of columns 1 and 3 and minus 6 per red token of columns 2 and 4. compteurdejeu
// names the layout on the screen.
#include "misc/tours/tour108.h"
#include "app/randomdraw.h"
#include "misc/form2.h"
#include "misc/secretpictures.h"
#include "misc/zones.h"
#include "platform/services.h"
#include <array>

namespace misc {
namespace {

constexpr int kTour = 108;

using Disposition = Disposition108;

const std::array<Disposition, 5> dispositions = {{
    {{"11", "23", "45", "07", "29", "01", "13", "55", "18", "65", "48", "25"},
     {"16", "28", "50", "12", "34", "06", "18", "60", "23", "70", "53", "30"}},
    {{"08", "26", "33", "17", "30", "21", "53", "47", "09", "72", "10", "14"},
     {"13", "31", "38", "22", "35", "26", "58", "52", "14", "77", "15", "19"}},
    {{"78", "02", "14", "53", "05", "12", "47", "28", "36", "15", "27", "23"},
     {"83", "07", "19", "58", "10", "17", "52", "33", "41", "20", "32", "28"}},
    {{"32", "09", "16", "48", "63", "03", "14", "52", "26", "31", "24", "22"},
     {"37", "14", "21", "53", "68", "08", "19", "57", "31", "36", "29", "27"}},
    {{"45", "03", "61", "11", "17", "05", "23", "30", "21", "31", "42", "51"},
     {"49", "09", "65", "17", "21", "11", "27", "36", "25", "37", "46", "57"}},
}};

QPoint centre(int jeton) { return {110 + 90 * (jeton % 4), 100 + 120 * (jeton / 4)}; }

// Each token's zone: 70 pixels square round its centre, the middle row's 5 pixels taller
// below.
bool dansLeJeton(QPointF clic, int jeton)
{
    const QPoint c = centre(jeton);
    const double bas = jeton / 4 == 1 ? c.y() + 40 : c.y() + 35;
    return strictlyInside(clic, c.x() - 35, c.y() - 35, c.x() + 35, bas);
}

const QColor bleu(20, 20, 255);

// The twelve red tokens with their black rims and their visible numbers.
void jetons(Form2& fenetre, int disposition)
{
    platform::Surface& page = *fenetre.page;
    page.setFillStyle(0);
    page.setDrawWidth(1);
    struct Disque {
        QColor couleur;
        int rayon;
    };
    for (const Disque& disque : {Disque{QColor(0, 0, 0), 40}, Disque{QColor(255, 0, 0), 34}}) {
        page.setFillColor(disque.couleur);
        page.setForeColor(disque.couleur);
        for (int j = 0; j < 12; ++j)
            page.circle(centre(j).x(), centre(j).y(), disque.rayon);
    }
    page.setFontSize(30);
    page.setForeColor(bleu);
    for (int j = 0; j < 12; ++j)
        page.printAt(centre(j).x() - 20, centre(j).y() - 20,
                     QString::fromLatin1(dispositions[disposition - 1].visibles[j]));
    fenetre.compteurdejeu = QString::number(disposition);
}

void start(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    jetons(fenetre, app::randomDraw(4));
}

// The token clicked turns yellow and shows its hidden number of the layout on the screen.
void clicjeu3(Form2& fenetre)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    const QPointF clic = clickPoint(fenetre);
    platform::Surface& page = *fenetre.page;
    page.setFillStyle(0);
    page.setFillColor(QColor(255, 255, 0));
    page.setForeColor(QColor(255, 255, 0));
    page.setDrawWidth(1);
    const QString& l = fenetre.compteurdejeu;
    if (l.size() != 1 || l[0] < QLatin1Char('1') || l[0] > QLatin1Char('5'))
        return;
    const int disposition = l.toInt();
    for (int j = 0; j < 12; ++j)
        if (dansLeJeton(clic, j)) {
            page.circle(centre(j).x(), centre(j).y(), 34);
            page.setForeColor(bleu);
            page.setFontSize(30);
            page.printAt(centre(j).x() - 20, centre(j).y() - 20,
                         QString::fromLatin1(dispositions[disposition - 1].caches[j]));
        }
}

} // namespace

const std::array<Disposition108, 5>& dispositionsTour108() { return dispositions; }

void installerTour108(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { start(fenetre); });
    addPageClick(fenetre, kTour, {.button = 1}, [&fenetre] { clicjeu3(fenetre); });
    fenetre.trick(kTour).forcedScreen.draw = [&fenetre] { jetons(fenetre, 5); };
    addSecretCurtain(fenetre, kTour, 4);
}

} // namespace misc
