#include "misc/randomart.h"
#include "platform/services.h"
#include "platform/surface.h"

namespace misc {

namespace {

constexpr int kMaxRadius = 90;
constexpr int kSmallCircleRadius = 15;
constexpr double kFlattening = 0.5;

void drawFilledShape(platform::Surface& page, QPoint centre, int radius, double aspect)
{
    page.setFillColor(randomColour());
    const QColor contour = randomColour();
    page.circle(centre.x(), centre.y(), radius, contour, 0, 0, aspect);
}

} // namespace

QColor randomColour()
{
    const int rouge = platform::randomColourComponent();
    const int vert = platform::randomColourComponent();
    const int bleu = platform::randomColourComponent();
    return QColor(rouge, vert, bleu);
}

void drawRandomArt(platform::Surface& page, QPoint centre, int ellipseRadius)
{
    const int rayon = platform::randomWhole(kMaxRadius, 1);
    drawFilledShape(page, centre, rayon, 1.0);
    drawFilledShape(page, centre, ellipseRadius, kFlattening);
    drawFilledShape(page, centre, kSmallCircleRadius, 1.0);
}

} // namespace misc
