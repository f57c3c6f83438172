#include "cards/cardevents.h"
#include "cards/cartes.h"
#include "cards/deck.h"
#include "cards/layouts.h"
#include "platform/events.h"

namespace cards {

namespace {

bool estUneDes52(const QString& carte)
{
    return cardFace(carte) != 0;
}

bool porteLeTour(const ReactionsCartes& reactions, const QString& carte)
{
    // The joker and cardjeu hold no chain at all.
    if (!estUneDes52(carte) && carte != QLatin1String("cardback"))
        return false;
    return reactions.porte ? reactions.porte(carte) : estUneDes52(carte);
}

void lancer(const std::function<void(const QString&)>& reaction, const QString& carte)
{
    if (reaction)
        reaction(carte);
}

} // namespace

void evenementCarte(const ReactionsCartes& reactions, const QString& carte, const app::MouseEvent& event)
{
    if (!porteLeTour(reactions, carte))
        return;
    switch (event.kind) {
    case app::MouseEvent::Down:
        if (event.button & platform::LeftButton)
            lancer(reactions.gauche, carte);
        if (event.button & platform::RightButton)
            lancer(reactions.droite, carte);
        break;
    case app::MouseEvent::Up:
        if (reactions.mouseUp)
            reactions.mouseUp(carte, event);
        break;
    case app::MouseEvent::Click:
        lancer(reactions.click, carte);
        break;
    case app::MouseEvent::DblClick:
        lancer(reactions.dblClick, carte);
        break;
    case app::MouseEvent::Move:
        break;
    }
}

void installerReactionsCartes(Cartes& fenetre, int numero, ReactionsCartes reactions)
{
    fenetre.trick(numero).image = [reactions = std::move(reactions)](const QString& control,
                                                                      const app::MouseEvent& event) {
        evenementCarte(reactions, control, event);
    };
}

} // namespace cards
