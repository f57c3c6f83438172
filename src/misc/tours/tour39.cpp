// N°39 "Le repas des magiciens": seventeen plates round a table and the innkeeper's black
// disc at its end. A left click takes a plate away (off-white), a right click puts it back
// in the plate colour, which the start draws at random and the window keeps.
#include "misc/zones.h"
#include "platform/services.h"
#include <array>
#include <cmath>

namespace misc {
namespace {

constexpr int kTour = 39;

struct Piece {
    QPoint centre;
    int rayon;
};

// Upper row, lower row, left end, then the innkeeper.
const std::array<Piece, 18> pieces = [] {
    std::array<Piece, 18> p{};
    for (int k = 0; k < 7; ++k) {
        p[k] = {{130 + 50 * k, 100}, 20};
        p[7 + k] = {{130 + 50 * k, 320}, 20};
    }
    p[14] = {{70, 160}, 20};
    p[15] = {{70, 210}, 20};
    p[16] = {{70, 260}, 20};
    p[17] = {{500, 210}, 30};
    return p;
}();
const QPoint aubergiste(500, 210);
// The innkeeper's plate, for the right button.
const QRect kAssietteCentrale = QRect(QPoint(470, 180), QPoint(530, 240));
const QColor noir(0, 0, 0);

// Each component: a draw times 250, rounded to the nearest whole number, halves to even.
QColor couleurDesAssiettes()
{
    std::array<int, 3> rvb{};
    for (int& composante : rvb)
        composante = static_cast<int>(std::nearbyint(platform::services().random->rnd() * 250));
    return QColor(rvb[0], rvb[1], rvb[2]);
}

void couleurs(platform::Surface& page, const QColor& c)
{
    page.setFillColor(c);
    page.setForeColor(c);
}

void scene(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    page.setFillStyle(0);
    page.setDrawWidth(1);
    couleurs(page, QColor(100, 100, 100));
    for (int k = 0; k < 17; ++k)
        page.circle(pieces[k].centre.x() + 4, pieces[k].centre.y() + 4, 20);
    page.circle(aubergiste.x() + 4, aubergiste.y() + 4, 30);
    page.setFillStyle(1);
    page.box(100, 130, 460, 290, noir);
    page.setFillStyle(0);
    page.setDrawWidth(1);
    const QColor assiettes = couleurDesAssiettes();
    couleurs(page, assiettes);
    for (int k = 0; k < 17; ++k)
        page.circle(pieces[k].centre.x(), pieces[k].centre.y(), 20);
    fenetre.compteurdejeuColour = assiettes;
    couleurs(page, noir);
    page.circle(aubergiste.x(), aubergiste.y(), 30);
}

// In the colours the page's MouseDown prepared: off-white (left button), the plates'
// colour or, on the innkeeper, black (right button).
void clicjeu1(Form2& fenetre)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    const QPointF clic = clickPoint(fenetre);
    platform::Surface& page = *fenetre.page;
    for (const Piece& piece : pieces)
        if (closeTo(clic, piece.centre, piece.rayon))
            page.circle(piece.centre.x(), piece.centre.y(), piece.rayon);
}

} // namespace

void installerTour39(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        scene(fenetre);
    });
    addPageClick(fenetre, kTour,
                 {.button = 1,
                  .state = {.fillStyle = 0, .fillColor = QColor(245, 245, 245),
                           .foreColor = QColor(245, 245, 245), .drawWidth = 1}},
                 [&fenetre] { clicjeu1(fenetre); });
    // The right button paints in the plate colour kept in compteurdejeu's colour; inside
    // the innkeeper's plate it paints that plate black first.
    addPageClick(fenetre, kTour, {.button = 2, .state = {.fillStyle = 0, .drawWidth = 1}}, [&fenetre] {
        platform::Surface& page = *fenetre.page;
        page.setFillColor(fenetre.compteurdejeuColour);
        page.setForeColor(fenetre.compteurdejeuColour);
        if (strictlyInside(kAssietteCentrale, fenetre.CurrentX, fenetre.CurrentY)) {
            page.setFillColor(Qt::black);
            page.setForeColor(Qt::black);
            page.circle(500, 210, 30);
        }
        clicjeu1(fenetre);
    });
}

} // namespace misc
