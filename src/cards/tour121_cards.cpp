// N°121 "L'erreur est humaine": a click on the black heart (card7h) or on the hat
// (card7s) sets the trick timer going, which slides the heart into the seven.
#include "cards/cartes.h"
#include "cards/reactionscartes.h"

namespace cards {

void installerCartes121(Cartes& fenetre)
{
    ReactionsCartes reactions;
    reactions.porte = [](const QString& carte) {
        return carte == QLatin1String("card7h") || carte == QLatin1String("card7s");
    };
    reactions.click = [&fenetre](const QString&) {
        if (fenetre.onTrickScreen(121))
            fenetre.Timer1->setEnabled(true);
    };
    ajouterReactionsCartes(fenetre, 121, std::move(reactions));
}

} // namespace cards
