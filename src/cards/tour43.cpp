// N°43 "La carte à l'heure!": a clock dial whose hand points to an hour drawn at random,
// its number in red. The hidden strip over the restart button forces 4 o'clock.
#include "cards/bande_forcage.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/iconerefaire.h"
#include "cards/tours.h"

namespace cards {

namespace {

constexpr int heureForcee43 = 4;

// N°43: the clock of the start with its hand on four o'clock.
void forcer43(Cartes& fenetre)
{
    ecranForce(fenetre, QStringLiteral("Tour N° 43 : La carte à l'heure!"));
    fenetre.imagepage->hide();
    fenetre.jouerSon(fenetre.profile().clickSound);
    dessinerHorloge43(*fenetre.page, heureForcee43);
    fenetre.compteurtimer1 = QStringLiteral("0");
    fenetre.MASQUEAFFICHERTOUR->hide();
}

} // namespace

void installerTour43(Cartes& fenetre)
{
    fenetre.setTrickStart(43, [&fenetre] {
        commencer(fenetre, 43);
        dessinerHorloge43(*fenetre.page, tirerAuHasard(12, 1));
    });
    installerIconeRefaire(fenetre, 43, QStringLiteral("Tour N° 43 : La carte à l'heure! (secret, page 2/3)"));
    platform::chainAfter(fenetre.trick(43).masqueaffichertour, [&fenetre] { forcer43(fenetre); });
}

} // namespace cards
