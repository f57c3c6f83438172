// N°32 "Les 15 jetons": fifteen grey counters in rows of 6, 5 and 4 that the spectator and
// the magician take away in turns; a left click takes a counter, a right click puts it back.
#include "misc/zones.h"
#include <array>

namespace misc {
namespace {

constexpr int kTour = 32;

struct Rangee {
    int y;
    int jetons;
    double haut, bas;   // the row's click band, strict
};

// The second row's band reaches 5 pixels further down than the others'.
constexpr std::array<Rangee, 3> rangees = {{{100, 6, 65, 135}, {220, 5, 185, 260}, {340, 4, 305, 375}}};
constexpr int premierX = 110;
constexpr int pas = 90;
const QColor gris(128, 128, 128);
const QColor noir(0, 0, 0);

void scene(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    page.setFillStyle(0);
    page.setFillColor(gris);
    page.setForeColor(noir);
    page.setDrawWidth(5);
    for (const Rangee& rangee : rangees)
        for (int k = 0; k < rangee.jetons; ++k)
            page.circle(premierX + pas * k, rangee.y, 40);
    fenetre.playSound(QStringLiteral("sound\\click.wav"));
}

// In the state the page's MouseDown prepared: taken away (left button), a white disc with
// a faint rim; put back (right button), as the start drew it.
void clicjeu1(Form2& fenetre)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    const QPointF clic = clickPoint(fenetre);
    platform::Surface& page = *fenetre.page;
    for (const Rangee& rangee : rangees)
        for (int k = 0; k < rangee.jetons; ++k) {
            const int x = premierX + pas * k;
            if (strictlyInside(clic, x - 35, rangee.haut, x + 35, rangee.bas))
                page.circle(x, rangee.y, 40);
        }
}

} // namespace

void installerTour32(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        scene(fenetre);
    });
    addPageClick(fenetre, kTour,
                 {.button = 1,
                  .state = {.fillStyle = 0, .fillColor = QColor(255, 255, 255),
                           .foreColor = QColor(240, 240, 240), .drawWidth = 5}},
                 [&fenetre] { clicjeu1(fenetre); });
    addPageClick(fenetre, kTour,
                 {.button = 2,
                  .state = {.fillStyle = 0, .fillColor = QColor(128, 128, 128),
                           .foreColor = QColor(0, 0, 0), .drawWidth = 5}},
                 [&fenetre] { clicjeu1(fenetre); });
}

} // namespace misc
