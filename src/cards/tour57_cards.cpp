// N°57 "L'as psychique", the aces: a press on the ace shown stops the trick timer, so the
// spectator's ace stays on the crystal ball.
#include "cards/cartes.h"
#include "cards/reactionscartes.h"

namespace cards {

void installerCartes57(Cartes& fenetre)
{
    ReactionsCartes reactions;
    reactions.porte = [](const QString& carte) {
        for (const char* as : {"cardas", "cardah", "cardad", "cardac"})
            if (carte == QLatin1String(as))
                return true;
        return false;
    };
    reactions.gauche = [&fenetre](const QString&) {
        if (fenetre.onTrickScreen(57))
            fenetre.Timer1->setEnabled(false);
    };
    ajouterReactionsCartes(fenetre, 57, std::move(reactions));
}

} // namespace cards
