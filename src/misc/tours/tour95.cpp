// N°95 "Le mystère des allumettes": 26 matches laid as a square whose four sides count ten
// each, corners counting for two sides. A click on a match's red head takes it away; a
// click on the body part of an empty slot lays a match there. The right button does nothing.
#include "misc/form2.h"
#include "misc/form2pages.h"
#include "misc/zones.h"
#include <QAction>
#include <array>
#include <vector>

namespace misc {
namespace {

constexpr int kTour = 95;

struct Rangee {
    int haut;
    bool complete;              // rows 2 and 3 have only the square's left and right slots
    std::vector<int> depart;    // slots holding a match at the start
};

const std::array<Rangee, 4> rangees = {{
    {15, true, {2, 3, 4, 5, 11, 17, 18, 24, 25, 26}},
    {115, false, {4, 5, 25}},
    {215, false, {4, 24, 25}},
    {315, true, {3, 4, 5, 11, 17, 18, 24, 25, 26, 27}},
}};

bool fente(const Rangee& rangee, int k) { return rangee.complete || k <= 5 || k >= 24; }
int gaucheAllumette(int k) { return 15 + 20 * k; }

void allumette(platform::Surface& page, int k, int haut)
{
    page.filledBox(gaucheAllumette(k), haut, gaucheAllumette(k) + 10, haut + 70, QColor(255, 255, 0));
    page.filledBox(gaucheAllumette(k), haut, gaucheAllumette(k) + 10, haut + 15, QColor(255, 0, 0));
}

void scene(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    page.setDrawWidth(1);
    page.setDrawStyle(0);
    page.setFillStyle(0);
    for (const Rangee& rangee : rangees)
        for (int k : rangee.depart)
            allumette(page, k, rangee.haut);
    fenetre.playSound(QStringLiteral("sound\\click.wav"));
}

void clicjeu2(Form2& fenetre)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    const QPointF clic = clickPoint(fenetre);
    platform::Surface& page = *fenetre.page;
    page.setDrawWidth(1);
    page.setDrawStyle(0);
    page.setFillStyle(0);
    for (const Rangee& rangee : rangees)
        for (int k = 0; k < 30; ++k)
            if (fente(rangee, k) && strictlyInside(clic, 10 + 20 * k, rangee.haut + 15, 30 + 20 * k, rangee.haut + 75))
                allumette(page, k, rangee.haut);
    for (const Rangee& rangee : rangees)
        for (int k = 0; k < 30; ++k)
            if (fente(rangee, k) && strictlyInside(clic, 10 + 20 * k, rangee.haut - 5, 30 + 20 * k, rangee.haut + 15))
                page.filledBox(gaucheAllumette(k), rangee.haut, gaucheAllumette(k) + 10, rangee.haut + 70,
                               QColor(255, 255, 255));
}

} // namespace

void installerTour95(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        scene(fenetre);
    });
    addPageClick(fenetre, kTour, {.button = 1}, [&fenetre] { clicjeu2(fenetre); });
    // The third secret page has no heading, and the page reset unticks every trick for an
    // empty heading: the page ticks N°95 again, so the menu still names the running trick.
    installForm2Pages(fenetre).surfaceTarget().figures.insert(QStringLiteral("coche_tour95"), [&fenetre] {
        if (QAction* item = fenetre.item(QStringLiteral("TOURSTOUR%1").arg(kTour)))
            item->setChecked(true);
    });
}

} // namespace misc
