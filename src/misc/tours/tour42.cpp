// N°42 "Le voleur de bouteilles": a cellar of 32 bottles whose four sides count nine each.
// After the theft the magician takes bottles away (right click) and puts others in free
// places (left click) so that every side still counts nine. Nothing is counted here: the
// page's picture is the cellar.
#include "misc/zones.h"
#include <array>

namespace misc {
namespace {

constexpr int kTour = 42;

// Every place of the cellar, compartment by compartment (top-left, top, top-right, left,
// right, bottom-left, bottom, bottom-right), row by row.
constexpr std::array<QPoint, 52> places = {{
    {40, 70}, {80, 70}, {120, 70}, {40, 110}, {80, 110}, {120, 110},
    {160, 90}, {200, 90}, {240, 90}, {280, 90}, {320, 90}, {360, 90}, {400, 90},
    {440, 70}, {480, 70}, {520, 70}, {440, 110}, {480, 110}, {520, 110},
    {40, 150}, {120, 150}, {40, 190}, {80, 190}, {120, 190}, {40, 230}, {120, 230},
    {440, 150}, {520, 150}, {440, 190}, {480, 190}, {520, 190}, {440, 230}, {520, 230},
    {40, 270}, {80, 270}, {120, 270}, {40, 310}, {80, 310}, {120, 310},
    {160, 290}, {200, 290}, {240, 290}, {280, 290}, {320, 290}, {360, 290}, {400, 290},
    {440, 270}, {480, 270}, {520, 270}, {440, 310}, {480, 310}, {520, 310},
}};

// The bottles the thief finds: one in each corner, the rest along the sides.
constexpr std::array<QPoint, 32> bouteillesDuDepart = {{
    {40, 70},
    {160, 90}, {200, 90}, {240, 90}, {280, 90}, {320, 90}, {360, 90}, {400, 90},
    {520, 70},
    {40, 150}, {120, 150}, {40, 190}, {80, 190}, {120, 190}, {40, 230}, {120, 230},
    {440, 150}, {520, 150}, {440, 190}, {480, 190}, {520, 190}, {440, 230}, {520, 230},
    {40, 310},
    {160, 290}, {200, 290}, {240, 290}, {280, 290}, {320, 290}, {360, 290}, {400, 290},
    {520, 310},
}};

const QColor vin(170, 6, 80);
const QColor blanc(255, 255, 255);

void scene(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    // Very faint cell lines on the white page.
    page.setFillStyle(1);
    page.setDrawWidth(2);
    page.setForeColor(QColor(250, 250, 250));
    for (int y = 50; y <= 330; y += 40) {
        page.line(20, y, 140, y);
        page.line(420, y, 540, y);
    }
    for (int y : {70, 110, 270, 310})
        page.line(140, y, 420, y);
    for (int x : {20, 60, 100, 140, 420, 460, 500, 540})
        page.line(x, 50, x, 330);
    for (int x = 180; x <= 380; x += 40) {
        page.line(x, 70, x, 110);
        page.line(x, 270, x, 310);
    }
    page.setFillStyle(0);
    page.setFillColor(vin);
    page.setForeColor(vin);
    page.setDrawWidth(1);
    for (QPoint b : bouteillesDuDepart)
        page.circle(b.x(), b.y(), 15, vin);
}

void dessinerSurLaPlace(Form2& fenetre, const QColor& couleur)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    const QPointF clic = clickPoint(fenetre);
    platform::Surface& page = *fenetre.page;
    for (QPoint place : places)
        if (closeTo(clic, place, 15)) {
            page.setFillStyle(0);
            page.setFillColor(couleur);
            page.circle(place.x(), place.y(), 15, couleur);
        }
}

} // namespace

void installerTour42(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        scene(fenetre);
    });
    // A left click puts a bottle in a free place, a right click takes one away.
    addPageClick(fenetre, kTour, {.button = 1}, [&fenetre] { dessinerSurLaPlace(fenetre, vin); });
    addPageClick(fenetre, kTour, {.button = 2}, [&fenetre] { dessinerSurLaPlace(fenetre, blanc); });
}

} // namespace misc
