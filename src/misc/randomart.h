#pragma once
// The hypnotic picture that the trick timer paints in the middle of several miscellaneous
// scenes: a circle of random size, a flat ellipse and a small circle, all in random
// colours, each tick painted over the last.
#include <QColor>
#include <QPoint>

namespace platform { class Surface; }

namespace misc {

// Three random colour components, red, green and blue in this order.
QColor randomColour();

// One frame about the centre: a circle whose radius is drawn from 1 to 90, an ellipse of
// horizontal radius ellipseRadius half as high, a circle of radius 15; each filled with one
// random colour and outlined in another. Filled only while the page's fill style is solid,
// as the trick's start leaves it. The generator is not reseeded: nineteen draws a frame.
void drawRandomArt(platform::Surface& page, QPoint centre, int ellipseRadius);

} // namespace misc
