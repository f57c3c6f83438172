#include "misc/imagessecretes.h"
#include "misc/form2.h"
#include "platform/events.h"
#include "platform/surface.h"

namespace misc {

namespace {

constexpr int rideauFerme = 103;
constexpr int rideauOuvert = 105;

} // namespace

void installerRideauSecret(Form2& fenetre, int numero, const QString& legende)
{
    // The hooks run for the running trick alone; the caption tells its page.
    platform::chainAfter(fenetre.trick(numero).imagepage, [&fenetre, legende](const app::MouseEvent& evenement) {
        if (fenetre.titrefenetre() != legende)
            return;
        if (evenement.kind == app::MouseEvent::Down)
            fenetre.imagepage->setBitmap(rideauOuvert);
        else if (evenement.kind == app::MouseEvent::Up)
            fenetre.imagepage->setBitmap(rideauFerme);
    });
}

} // namespace misc
