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
struct Forme {
    int rayon;
    bool rayonAuHasard;   // the radius is drawn from 1 to rayon
    double aspect;        // 1 a circle, 0.5 an ellipse twice as wide as high
};
constexpr Forme cercle(int rayon) { return {rayon, false, 1.0}; }
constexpr Forme cercleAuHasard(int rayonMax) { return {rayonMax, true, 1.0}; }
constexpr Forme ellipse(int rayon) { return {rayon, false, 0.5}; }

struct AnimationCercles {
    std::vector<QPoint> centres;
    std::vector<Forme> formes;   // drawn about each centre in turn
    void (*ensuite)(platform::Surface& page) = nullptr;   // drawn over them at every tick
};

// The trick's ticks draw this animation, which must outlive the window.
void ajouterCercles(Cartes& fenetre, int numero, const AnimationCercles& animation);

} // namespace cards
