#include "misc/artaleatoire.h"
#include "platform/services.h"
#include "platform/surface.h"

namespace misc {

namespace {

constexpr int rayonMaximum = 90;
constexpr int rayonDuPetitCercle = 15;
constexpr double aplatissement = 0.5;

void dessinerForme(platform::Surface& page, QPoint centre, int rayon, double aspect)
{
    page.setFillColor(couleurAuHasard());
    const QColor contour = couleurAuHasard();
    page.circle(centre.x(), centre.y(), rayon, contour, 0, 0, aspect);
}

} // namespace

QColor couleurAuHasard()
{
    const int rouge = platform::randomColourComponent();
    const int vert = platform::randomColourComponent();
    const int bleu = platform::randomColourComponent();
    return QColor(rouge, vert, bleu);
}

void dessinerArtAleatoire(platform::Surface& page, QPoint centre, int rayonEllipse)
{
    const int rayon = platform::randomWhole(rayonMaximum, 1);
    dessinerForme(page, centre, rayon, 1.0);
    dessinerForme(page, centre, rayonEllipse, aplatissement);
    dessinerForme(page, centre, rayonDuPetitCercle, 1.0);
}

} // namespace misc
