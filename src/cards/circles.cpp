#include "cards/circles.h"
#include "app/tricktimer.h"
#include "cards/cartes.h"
#include "platform/services.h"

namespace cards {

namespace {

QColor randomColour()
{
    const int red = platform::randomColourComponent();
    const int green = platform::randomColourComponent();
    const int blue = platform::randomColourComponent();
    return QColor(red, green, blue);
}

// The animation draws from the generator as it stands: reseeding every tick would give
// the same shapes over and over within one second of the clock.
void drawShape(platform::Surface& page, QPoint centre, const Shape& shape)
{
    page.setFillColor(randomColour());
    const int radius = shape.randomRadius ? platform::randomWhole(shape.radius, 1) : shape.radius;
    const QColor contour = randomColour();
    page.circle(centre.x(), centre.y(), radius, contour, 0, 0, shape.aspect);
}

void drawCircleRound(Cartes& fenetre, const CircleAnimation& animation)
{
    platform::Surface& page = *fenetre.page;
    page.setFillStyle(0);
    for (const QPoint& centre : animation.centres)
        for (const Shape& shape : animation.shapes)
            drawShape(page, centre, shape);
    if (animation.overlay)
        animation.overlay(page);
}

} // namespace

void addCircles(Cartes& fenetre, int number, const CircleAnimation& animation)
{
    app::addTimerStep(fenetre, number, [&fenetre, &animation] { drawCircleRound(fenetre, animation); });
}

} // namespace cards
