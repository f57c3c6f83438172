#include "cards/parties.h"
#include "app/pages/windowpages.h"
#include "cards/cartes.h"
#include "platform/events.h"

namespace cards {

void installerBoutonsParties(Cartes& fenetre, std::function<void(bool suivante)> boutons)
{
    platform::chainAfter(fenetre.boutonsParties, std::move(boutons));
}

void installerEcransParties(Cartes& fenetre, int number, std::vector<EcranPartie> ecrans)
{
    installerBoutonsParties(fenetre, [&fenetre, number, ecrans = std::move(ecrans)](bool suivante) {
        for (const EcranPartie& ecran : ecrans) {
            if (!fenetre.onTrickScreen(number, ecran.caption))
                continue;
            const auto& commande = suivante ? ecran.suivante : ecran.precedente;
            if (commande)
                commande(fenetre);
            return;
        }
    });
}

void installerParties(Cartes& fenetre, app::pages::PagesFenetre& pages)
{
    platform::chainAfter(pages.partButtons, [&fenetre](bool suivante) {
        if (fenetre.boutonsParties)
            fenetre.boutonsParties(suivante);
    });
}

} // namespace cards
