// N°33 "Les 17 billes": seventeen black marbles of which the two players cross out 1, 2 or
// 3 in turns; a left click crosses a marble out in red, a right click uncrosses it.
#include "misc/zones.h"
#include <array>

namespace misc {
namespace {

constexpr int kTour = 33;

constexpr std::array<QPoint, 17> billes = {{
    {220, 90}, {380, 90},
    {140, 150}, {220, 150}, {300, 150}, {380, 150}, {460, 150},
    {220, 210}, {300, 210}, {380, 210},
    {140, 270}, {220, 270}, {300, 270}, {380, 270}, {460, 270},
    {220, 340}, {380, 340},
}};

void scene(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    page.setFillStyle(0);
    page.setFillColor(QColor(0, 0, 0));
    page.setForeColor(QColor(255, 255, 0));
    page.setDrawWidth(3);
    for (QPoint bille : billes)
        page.circle(bille.x(), bille.y(), 28);
}

// A red cross (left button) or a black one (right button), as the page's MouseDown set the
// pen.
void clicjeu1(Form2& fenetre)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    const QPointF clic = clickPoint(fenetre);
    // The cross stays inside the marble, so a black cross wipes a red one.
    platform::Surface& page = *fenetre.page;
    for (QPoint b : billes)
        if (closeTo(clic, b, 20)) {
            page.line(b.x() - 25, b.y(), b.x() + 25, b.y());
            page.line(b.x(), b.y() - 25, b.x(), b.y() + 25);
        }
}

} // namespace

void installerTour33(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        scene(fenetre);
    });
    addPageClick(fenetre, kTour, {.button = 1, .state = {.foreColor = QColor(255, 0, 0)}}, [&fenetre] { clicjeu1(fenetre); });
    addPageClick(fenetre, kTour, {.button = 2, .state = {.foreColor = QColor(0, 0, 0)}}, [&fenetre] { clicjeu1(fenetre); });
}

} // namespace misc
