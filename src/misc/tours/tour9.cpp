// N°9 "Tic tac toe": the spectator's noughts and the magician's crosses on a 3 x 3 board.
// The board is paper: it keeps no game, checks no turn and accepts any sign anywhere.
#include "misc/zones.h"

namespace misc {
namespace {

constexpr int kTour = 9;

constexpr int gauche = 173;
constexpr int haut = 60;
constexpr int cote = 100;
const QColor noir(0, 0, 0);
const QColor rouge(255, 0, 0);
const QColor blanc(255, 255, 255);

void scene(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    page.setDrawWidth(5);
    page.setDrawStyle(0);
    page.setForeColor(noir);
    page.setFillStyle(1);
    page.box(gauche, haut, gauche + 3 * cote, haut + 3 * cote, noir);
    for (int k = 1; k <= 2; ++k) {
        page.line(gauche + k * cote, haut, gauche + k * cote, haut + 3 * cote, noir);
        page.line(gauche, haut + k * cote, gauche + 3 * cote, haut + k * cote, noir);
    }
    page.setDrawWidth(1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            page.box(gauche + cote * c, haut + cote * r, gauche + cote * (c + 1), haut + cote * (r + 1), rouge);
}

// A nought (left button) or a cross (right button) in the clicked cell, over whatever
// the cell showed.
void signe(Form2& fenetre, int bouton)
{
    const QPointF p = clickPoint(fenetre);
    platform::Surface& page = *fenetre.page;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int l = gauche + cote * c;
            const int t = haut + cote * r;
            if (!strictlyInside(p, l, t, l + cote, t + cote))
                continue;
            page.filledBox(l + 3, t + 3, l + 97, t + 97, blanc);
            if (bouton == 1) {
                // The bottom-left nought sits 3 pixels low, as it always has.
                const int dy = (r == 2 && c == 0) ? 53 : 50;
                page.circle(l + 50, t + dy, 40, rouge);
            } else {
                page.line(l + 8, t + 50, l + 92, t + 50);
                page.line(l + 50, t + 8, l + 50, t + 92);
            }
        }
}

} // namespace

void installerTour9(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        scene(fenetre);
    });
    for (int bouton : {1, 2})
        addPageClick(fenetre, kTour, {.button = bouton, .state = {.fillStyle = 1, .drawWidth = 3}},
                        [&fenetre, bouton] { signe(fenetre, bouton); });
}

} // namespace misc
