#include "cards/cercles.h"
#include "app/tricktimer.h"
#include "cards/cartes.h"
#include "platform/services.h"

namespace cards {

namespace {

QColor couleurAuHasard()
{
    const int rouge = platform::randomColourComponent();
    const int vert = platform::randomColourComponent();
    const int bleu = platform::randomColourComponent();
    return QColor(rouge, vert, bleu);
}

// The animation draws from the generator as it stands: reseeding every tick would give
// the same shapes over and over within one second of the clock.
void dessinerForme(platform::Surface& page, QPoint centre, const Forme& forme)
{
    page.setFillColor(couleurAuHasard());
    const int rayon = forme.rayonAuHasard ? platform::randomWhole(forme.rayon, 1) : forme.rayon;
    const QColor contour = couleurAuHasard();
    page.circle(centre.x(), centre.y(), rayon, contour, 0, 0, forme.aspect);
}

void animerCercles(Cartes& fenetre, const AnimationCercles& animation)
{
    platform::Surface& page = *fenetre.page;
    page.setFillStyle(0);
    for (const QPoint& centre : animation.centres)
        for (const Forme& forme : animation.formes)
            dessinerForme(page, centre, forme);
    if (animation.ensuite)
        animation.ensuite(page);
}

} // namespace

void ajouterCercles(Cartes& fenetre, int numero, const AnimationCercles& animation)
{
    app::addTimerStep(fenetre, numero, [&fenetre, &animation] { animerCercles(fenetre, animation); });
}

} // namespace cards
