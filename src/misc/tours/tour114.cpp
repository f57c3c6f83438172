// N°114 "Le choix coloré": seven colour discs on a circle; at every tick a spinner in the
// middle points at one of them, drawn at random.
#include "app/tricktimer.h"
#include "app/randomdraw.h"
#include "misc/form2.h"
#include "platform/services.h"
#include "platform/timer.h"
#include <QColor>
#include <QLine>
#include <array>

namespace misc {

namespace {

constexpr int kTour = 114;
constexpr QPoint centre{313, 215};
constexpr int rayonDesDisques = 40;
const QColor gris(160, 160, 160);

struct Disque {
    QPoint ombre;      // the disc lies 5 pixels up and left of its shadow
    QColor couleur;
    QPoint bout;       // the end of the spoke towards it
    QLine bande;       // the stripe along that spoke, in the disc's colour
    QColor couleurBande;
    int largeurBande;
};
const std::array<Disque, 7> disques = {{
    {{317, 50}, QColor(0, 200, 0), {313, 95}, QLine(313, 118, 313, 191), QColor(0, 255, 0), 6},
    {{444, 107}, QColor(255, 255, 0), {405, 133}, QLine(392, 144, 329, 201), QColor(255, 255, 0), 5},
    {{488, 234}, QColor(255, 128, 0), {435, 225}, QLine(332, 216, 414, 223), QColor(255, 128, 0), 5},
    {{409, 362}, QColor(128, 0, 128), {378, 317}, QLine(323, 231, 367, 300), QColor(128, 0, 128), 5},
    {{257, 379}, QColor(255, 128, 190), {268, 332}, QLine(306, 232, 276, 311), QColor(255, 128, 190), 5},
    {{155, 270}, QColor(0, 0, 200), {197, 252}, QLine(215, 245, 292, 222), QColor(0, 0, 255), 5},
    {{183, 119}, QColor(255, 0, 0), {219, 145}, QLine(237, 159, 295, 202), QColor(255, 0, 0), 5},
}};

// The shadows first, then the discs over them; the last fill colour, red, stays.
void dessinerDisques(platform::Surface& page)
{
    page.setFillStyle(0);
    page.setDrawWidth(1);
    page.setFillColor(gris);
    for (const Disque& d : disques)
        page.circle(d.ombre.x(), d.ombre.y(), rayonDesDisques, Qt::white);
    for (const Disque& d : disques) {
        page.setFillColor(d.couleur);
        page.circle(d.ombre.x() - 5, d.ombre.y() - 5, rayonDesDisques, Qt::black);
    }
}

// The spinner keeps no state: a disc is drawn at every tick, the same one or another.
void tourner(Form2& fenetre)
{
    const int k = app::randomDraw(static_cast<int>(disques.size()));
    const Disque& choisi = disques[static_cast<std::size_t>(k - 1)];
    platform::Surface& page = *fenetre.page;
    page.setDrawWidth(12);
    for (const Disque& d : disques)
        if (&d != &choisi)
            page.line(centre.x(), centre.y(), d.bout.x(), d.bout.y(), Qt::white);
    page.line(centre.x(), centre.y(), choisi.bout.x(), choisi.bout.y(), Qt::black);
    page.setDrawWidth(choisi.largeurBande);
    page.line(choisi.bande.x1(), choisi.bande.y1(), choisi.bande.x2(), choisi.bande.y2(), choisi.couleurBande);
    page.setFillStyle(0);
    page.circle(centre.x(), centre.y(), 10, QColor(20, 180, 20));
    dessinerDisques(page);
}

} // namespace

void installerTour114(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        fenetre.page->setFocus();
        fenetre.Timer1->setEnabled(true);
        dessinerDisques(*fenetre.page);
    });
    app::addTimerStep(fenetre, kTour, [&fenetre] { tourner(fenetre); });
    app::addTimerKeys(fenetre, kTour);
}

} // namespace misc
