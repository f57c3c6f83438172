// N°64 "Preditest": nine coloured squares, three blue, three yellow, three red, bearing the
// digits 1 to 9. The spectator makes three numbers of three digits, each number taking its
// digits from the colours in the same order, and hides each square he uses. In every
// placement the start draws, each colour's digits add up to 15, so the three numbers
// always total 1665. The hidden strip lays one of four placements where they do not: a
// repetition the magician does without predicting.
#include "misc/tours/tour64.h"
#include "app/randomdraw.h"
#include "misc/form2.h"
#include "misc/zones.h"
#include "platform/services.h"
#include <array>

namespace misc {
namespace {

constexpr int kTour = 64;

using Placement = Placement64;

const std::array<Placement, 7> placements = {{
    {8, 3, 4, 9, 5, 1, 7, 2, 6},
    {3, 4, 8, 5, 1, 9, 2, 6, 7},
    {4, 3, 8, 1, 9, 5, 6, 7, 2},
    {1, 9, 5, 8, 4, 3, 2, 7, 6},
    {2, 7, 6, 1, 9, 5, 8, 3, 4},
    {5, 9, 1, 6, 2, 7, 4, 3, 8},
    {7, 6, 2, 3, 8, 4, 1, 5, 9},
}};

const std::array<Placement, 4> placementsForcees = {{
    {3, 5, 6, 1, 2, 7, 9, 8, 4},
    {1, 2, 3, 4, 5, 6, 7, 8, 9},
    {9, 3, 6, 1, 8, 7, 5, 2, 4},
    {2, 4, 6, 1, 3, 5, 8, 7, 9},
}};

constexpr std::array<int, 3> colonnes = {80, 220, 360};
constexpr std::array<int, 3> lignes = {40, 160, 280};
const std::array<QColor, 3> couleurs = {QColor(0, 0, 255), QColor(255, 255, 0), QColor(255, 0, 0)};

void carres(platform::Surface& page, const Placement& chiffres)
{
    page.setDrawWidth(1);
    page.setFillStyle(0);
    for (int y : lignes)
        for (int x : colonnes)
            page.filledBox(x + 10, y + 10, x + 90, y + 90, QColor(240, 240, 240));
    for (int r = 0; r < 3; ++r)
        for (int x : colonnes)
            page.filledBox(x, lignes[r], x + 80, lignes[r] + 80, couleurs[r]);
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(40);
    page.setForeColor(QColor(0, 0, 0));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            page.printAt(colonnes[c] + 20, lignes[r] + 10, QString::number(chiffres[3 * r + c]));
}

void start(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    carres(*fenetre.page, placements[app::randomDraw(7) - 1]);
}

void clicjeu2(Form2& fenetre)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    const QPointF clic = clickPoint(fenetre);
    platform::Surface& page = *fenetre.page;
    page.setDrawWidth(1);
    page.setFillStyle(0);
    // The grey bands of the shadow stay: a hidden square leaves an L on the page.
    for (int y : lignes)
        for (int x : colonnes)
            if (strictlyInside(clic, x, y, x + 80, y + 80))
                page.filledBox(x, y, x + 80, y + 80, QColor(250, 250, 250));
}

} // namespace

const std::array<Placement64, 7>& placementsTour64() { return placements; }
const std::array<Placement64, 4>& placementsForceesTour64() { return placementsForcees; }

void installerTour64(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { start(fenetre); });
    addPageClick(fenetre, kTour, {.button = 1}, [&fenetre] { clicjeu2(fenetre); });
    // The same squares again, with a placement where the prediction fails; only from the
    // squares themselves, elsewhere the strip restarts the trick.
    app::ForcedScreen& force = fenetre.trick(kTour).forcedScreen;
    force.draw = [&fenetre] { carres(*fenetre.page, placementsForcees[app::randomDraw(4) - 1]); };
    force.onTrickScreenOnly = true;
}

} // namespace misc
