#include "misc/imagessecretes.h"
#include "misc/form2.h"
#include "platform/events.h"
#include "platform/surface.h"

namespace misc {

namespace {

constexpr int rideauFerme = 103;
constexpr int rideauOuvert = 105;

const struct {
    int numero;
    const char* legende;
} pagesRideau[] = {
    {8, "Tour N° 8 : De 1 à 12 (secret, page 1/4)"},
    {49, "Tour N° 49 : Le savant calculateur (secret, page 3/4)"},
    {108, "Tour N° 108 : Ordibrivane (secret, page 4/6)"},
};

const char* const pageBordure120 = "Tour N° 120 : Disparition (secret, page 1/1)";

// The running trick is this one (its hooks run for it alone) and this page is shown.
bool surLaPage(const Form2& fenetre, const QString& legende)
{
    return fenetre.titrefenetre() == legende;
}

} // namespace

void installerImagesSecretes(Form2& fenetre)
{
    for (const auto& page : pagesRideau) {
        const QString legende = QString::fromUtf8(page.legende);
        platform::chainAfter(fenetre.trick(page.numero).imagepage, [&fenetre, legende](const app::MouseEvent& evenement) {
            if (!surLaPage(fenetre, legende))
                return;
            if (evenement.kind == app::MouseEvent::Down)
                fenetre.imagepage->setBitmap(rideauOuvert);
            else if (evenement.kind == app::MouseEvent::Up)
                fenetre.imagepage->setBitmap(rideauFerme);
        });
    }
    platform::chainAfter(fenetre.trick(120).imagepage, [&fenetre](const app::MouseEvent& evenement) {
        if (evenement.kind == app::MouseEvent::Click && surLaPage(fenetre, QString::fromUtf8(pageBordure120)))
            fenetre.page->setBorderStyle(1); // the next page reset takes it away
    });
}

} // namespace misc
