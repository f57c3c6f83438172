#include "misc/letterdial.h"
#include "app/tricktimer.h"
#include "misc/randomart.h"
#include "misc/form2.h"
#include "platform/surface.h"
#include "platform/timer.h"

namespace misc {

namespace {

// Where each letter's top-left corner stands, the same on both dials.
constexpr std::array<QPoint, 12> kLetterPlaces = {{
    {260, 96}, {200, 132}, {178, 184}, {178, 238}, {213, 296}, {262, 324},
    {328, 324}, {386, 286}, {416, 238}, {412, 180}, {378, 126}, {326, 96},
}};
constexpr int kDialRadius = 160;
constexpr int kDiscRadius = 80;

} // namespace

void drawLetterDial(platform::Surface& page, const LetterDial& dial)
{
    for (std::size_t i = 0; i < kLetterPlaces.size(); ++i)
        page.printAt(kLetterPlaces[i].x(), kLetterPlaces[i].y(), QString::fromUtf8(dial.letters[i]));
    page.setFillStyle(1);
    page.setForeColor(dial.lineColour);
    page.circle(kDialCentre.x(), kDialCentre.y(), kDialRadius);
    for (const QLine& diametre : dial.diameters)
        page.line(diametre.x1(), diametre.y1(), diametre.x2(), diametre.y2());
    page.setFillStyle(0);
    page.setFillColor(dial.discColour);
    page.circle(kDialCentre.x(), kDialCentre.y(), kDiscRadius, dial.discOutline);
}

void installLetterDialTrick(Form2& window, int number, const LetterDial& dial)
{
    window.setTrickStart(number, [&window, number, &dial] {
        window.commonStart(number);
        window.page->setFocus();
        drawLetterDial(*window.page, dial);
        window.Timer1->setEnabled(true);
    });
    app::addTimerStep(window, number, [&window, &dial] {
        drawRandomArt(*window.page, kDialCentre, dial.ellipseRadius);
    });
    app::addTimerKeys(window, number);
}

} // namespace misc
