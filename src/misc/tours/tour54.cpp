// N°54 "Le jeu de Nim": 28 black discs in rows of 1 to 7. Two players take in turns as many
// discs as they like from one row; whoever takes the last wins. A left click takes a disc
// away (white on the white page), a right click puts it back. The starting rows are a
// losing position for whoever plays first, which the trick's pages teach the magician to
// keep.
#include "misc/zones.h"

namespace misc {
namespace {

constexpr int kTour = 54;

constexpr int rangees = 7;
constexpr int rayon = 18;

QPoint centre(int rangee, int i) { return {180 + 40 * (i - 1), 10 + 40 * rangee}; }

void scene(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    page.setFillStyle(0);
    page.setFillColor(QColor(0, 0, 0));
    page.setForeColor(QColor(0, 0, 0));
    page.setDrawWidth(1);
    for (int rangee = 1; rangee <= rangees; ++rangee)
        for (int i = 1; i <= rangee; ++i)
            page.circle(centre(rangee, i).x(), centre(rangee, i).y(), rayon);
}

// In the colour the page's MouseDown prepared: white (left button) or black (right).
void clicjeu2(Form2& fenetre)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    const QPointF clic = clickPoint(fenetre);
    for (int rangee = 1; rangee <= rangees; ++rangee)
        for (int i = 1; i <= rangee; ++i)
            if (closeTo(clic, centre(rangee, i), rayon))
                fenetre.page->circle(centre(rangee, i).x(), centre(rangee, i).y(), rayon);
}

} // namespace

void installerTour54(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        scene(fenetre);
    });
    addPageClick(fenetre, kTour,
                 {.button = 1,
                  .state = {.fillStyle = 0, .fillColor = QColor(255, 255, 255),
                           .foreColor = QColor(255, 255, 255), .drawWidth = 1}},
                 [&fenetre] { clicjeu2(fenetre); });
    addPageClick(fenetre, kTour,
                 {.button = 2,
                  .state = {.fillStyle = 0, .fillColor = QColor(0, 0, 0),
                           .foreColor = QColor(0, 0, 0), .drawWidth = 1}},
                 [&fenetre] { clicjeu2(fenetre); });
}

} // namespace misc
