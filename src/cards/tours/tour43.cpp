// N°43 "La carte à l'heure!": a clock dial whose hand points to an hour drawn at random,
// its number in red. The hidden strip over the restart button forces 4 o'clock.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/restartpicture.h"

namespace cards {

namespace {

constexpr int kTour = 43;

// The dial with its hand on an hour and that hour's number in red, signed.
void dessinerHorloge43(platform::Surface& page, int hour)
{
    drawDial(page, dialCentre);
    const DialHour& h = dialHour(hour);
    drawDialCentre(page, dialCentre);
    // The hand is drawn over the pin, in the grey the numerals left as drawing colour.
    page.setDrawWidth(8);
    page.line(h.hand.x(), h.hand.y(), dialCentre.x(), dialCentre.y());
    page.setDrawWidth(1);
    printDialHour(page, hour, QColor(255, 0, 0));
    page.setFontName(QStringLiteral("Times New Roman"));
    page.setFontSize(12);
    page.setForeColor(QColor(0, 0, 0));
    page.printAt(250, 170, QStringLiteral("Le Magicien"));
    page.printAt(280, 280, QStringLiteral("Paris"));
}

constexpr int heureForcee43 = 4;

// N°43: the clock of the start with its hand on four o'clock.
void forcer43(Cartes& fenetre)
{
    dessinerHorloge43(*fenetre.page, heureForcee43);
    fenetre.compteurtimer1 = QStringLiteral("0");
}

} // namespace

void installerTour43(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        dessinerHorloge43(*fenetre.page, randomDraw(12, 1));
    });
    addRestartPicture(fenetre, kTour, 2);
    fenetre.trick(kTour).forcedScreen.draw = [&fenetre] { forcer43(fenetre); };
}

} // namespace cards
