// N°34 "Les 30 chapeaux du magicien": thirty hats in five rows of six; the spectator and
// the magician take hats in turns by clicking them, and each hat taken gets a blue star.
#include "misc/tours/tour34.h"
#include "misc/form2.h"
#include "misc/pageinput.h"
#include "platform/surface.h"

#include <cmath>

namespace misc {

namespace {

const QColor kNoirChapeau(0, 0, 0);
const QColor kGrisEtoile(128, 128, 128);     // palette colour 8
const QColor kBleuEtoile(20, 20, 255);

} // namespace

void dessinerChapeau34(platform::Surface& page, QPoint ancre)
{
    const int x = ancre.x();
    const int y = ancre.y();
    page.filledBox(x + 10, y + 5, x + 40, y + 35, kNoirChapeau);
    page.setDrawWidth(3);
    page.line(x, y, x + 50, y, kNoirChapeau);
}

void dessinerEtoile(platform::Surface& page, QPoint centre)
{
    const int x = centre.x();
    const int y = centre.y();
    page.setDrawWidth(1);
    page.setFillStyle(0);
    page.setFillColor(kBleuEtoile);
    page.setForeColor(kGrisEtoile);
    // Each arm is closed by its three grey lines before it is flooded, so the fill stops
    // at them whatever lay under the star (a black crown or the white page).
    struct Bras {
        QPoint pointe, coin1, coin2, graine;
    };
    const Bras bras[] = {
        {{x, y - 25}, {x - 5, y - 5}, {x + 5, y - 5}, {x, y - 15}},
        {{x, y + 25}, {x - 5, y + 5}, {x + 5, y + 5}, {x, y + 15}},
        {{x - 25, y}, {x - 5, y - 5}, {x - 5, y + 5}, {x - 15, y}},
        {{x + 25, y}, {x + 5, y - 5}, {x + 5, y + 5}, {x + 15, y}},
    };
    for (const Bras& b : bras) {
        page.line(b.pointe.x(), b.pointe.y(), b.coin1.x(), b.coin1.y());
        page.line(b.pointe.x(), b.pointe.y(), b.coin2.x(), b.coin2.y());
        page.line(b.coin1.x(), b.coin1.y(), b.coin2.x(), b.coin2.y());
        page.floodFill(b.graine.x(), b.graine.y(), page.foreColor(), platform::Surface::FloodBorder);
    }
    page.filledBox(x - 5, y - 5, x + 5, y + 5, kGrisEtoile);
    page.setFillColor(kNoirChapeau);
    page.circle(x, y, 3, kNoirChapeau);
}


namespace {

constexpr int kTour = 34;

int colonneChapeau(int i) { return 40 + 90 * i; }   // the brim's left end, i from 0 to 5
int rangeeChapeau(int j) { return 70 + 70 * j; }    // the brim's height, j from 0 to 4

void dessinchapeau(Form2& fenetre);

void demarrer(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    fenetre.compteurdejeu = QStringLiteral("0");
    platform::Surface& page = *fenetre.page;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 6; ++i) {
            page.setCurrent(colonneChapeau(i), rangeeChapeau(j));
            dessinchapeau(fenetre);
        }
    fenetre.compteurdejeu = QStringLiteral("1");
}

// dessinchapeau: a hat at the page's print position while the start draws, a
// star at the click point afterwards.
void dessinchapeau(Form2& fenetre)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    platform::Surface& page = *fenetre.page;
    if (fenetre.compteurdejeu == QLatin1String("0"))
        dessinerChapeau34(page, QPoint(page.currentX(), page.currentY()));
    else if (fenetre.compteurdejeu == QLatin1String("1"))
        dessinerEtoile(page, QPoint(int(std::lround(fenetre.CurrentX)), int(std::lround(fenetre.CurrentY))));
}

// The left click: a click on a hat's crown (strictly inside, a little in from its edges)
// stars it, centred on the click. The click sounds as the sound setting allows.
void prendreChapeau(Form2& fenetre)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    fenetre.playSound(QStringLiteral("sound\\click.wav"));
    fenetre.compteurdejeu = QStringLiteral("1");
    const float x = fenetre.CurrentX;
    const float y = fenetre.CurrentY;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 6; ++i)
            if (x > colonneChapeau(i) + 8 && x < colonneChapeau(i) + 42 && y > rangeeChapeau(j) + 4
                && y < rangeeChapeau(j) + 36)
                dessinchapeau(fenetre);
}

} // namespace

void installerTour34(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { demarrer(fenetre); });
    // Once the start has drawn its hats.
    addPageClick(fenetre, kTour, {.button = 1}, [&fenetre] {
        if (fenetre.compteurdejeu == QLatin1String("1"))
            prendreChapeau(fenetre);
    });
}

} // namespace misc
