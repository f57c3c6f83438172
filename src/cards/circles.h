#pragma once
// The flickering circles several card tricks draw, one round at each tick of the trick
// timer on the trick's own screen.
#include <QPoint>
#include <vector>

namespace platform { class Surface; }

namespace cards {

class Cartes;

// Flickering circles: nothing is erased between ticks, each tick paints over the last, so
// the rings of earlier colours stay around the newest shapes.
struct Shape {
    int radius;
    bool randomRadius;   // the radius is drawn from 1 to radius
    double aspect;       // 1 a circle, 0.5 an ellipse twice as wide as high
};
constexpr Shape circle(int radius) { return {radius, false, 1.0}; }
constexpr Shape randomCircle(int maxRadius) { return {maxRadius, true, 1.0}; }
constexpr Shape ellipse(int radius) { return {radius, false, 0.5}; }

struct CircleAnimation {
    std::vector<QPoint> centres;
    std::vector<Shape> shapes;   // drawn about each centre in turn
    void (*overlay)(platform::Surface& page) = nullptr;   // drawn over them at every tick
};

// The trick's ticks draw this animation, which must outlive the window.
void addCircles(Cartes& fenetre, int number, const CircleAnimation& animation);

} // namespace cards
