#include "cards/iconerefaire.h"
#include "cards/cartes.h"
#include "cards/reactionhelpers.h"

namespace cards {

namespace {

constexpr int boutonAllume = 158;
constexpr int boutonAuRepos = 159;

} // namespace

void installerIconeRefaire(Cartes& fenetre, int numero, const QString& pageSecrete)
{
    const app::TrickInfo* row = fenetre.trickInfo(numero);
    if (!row)
        return;
    auto surLaPage = [&fenetre, code = row->code(), pageSecrete] {
        return fenetre.codetour == code && fenetre.titrefenetre() == pageSecrete;
    };
    CardReactions reactions;
    reactions.carries = [](const QString& carte) { return carte == QLatin1String("card7s"); };
    reactions.leftDown = [&fenetre, surLaPage](const QString& carte) {
        if (surLaPage())
            fenetre.carte(carte)->setBitmap(boutonAuRepos);
    };
    reactions.mouseUp = [&fenetre, surLaPage](const QString& carte, const app::MouseEvent& event) {
        if ((event.button & platform::LeftButton) && surLaPage())
            fenetre.carte(carte)->setBitmap(boutonAllume);
    };
    addCardReactions(fenetre, numero, std::move(reactions));
}

} // namespace cards
