#include "cards/cardevents.h"
#include "cards/cartes.h"
#include "cards/deck.h"
#include "cards/layouts.h"
#include "platform/events.h"

namespace cards {

namespace {

bool isOneOf52(const QString& card)
{
    return cardFace(card) != 0;
}

bool carriesTrick(const CardReactions& reactions, const QString& card)
{
    // The joker and cardjeu hold no chain at all.
    if (!isOneOf52(card) && card != QLatin1String("cardback"))
        return false;
    return reactions.carries ? reactions.carries(card) : isOneOf52(card);
}

void runReaction(const std::function<void(const QString&)>& reaction, const QString& card)
{
    if (reaction)
        reaction(card);
}

} // namespace

void runCardEvent(const CardReactions& reactions, const QString& card, const app::MouseEvent& event)
{
    if (!carriesTrick(reactions, card))
        return;
    switch (event.kind) {
    case app::MouseEvent::Down:
        if (event.button & platform::LeftButton)
            runReaction(reactions.leftDown, card);
        if (event.button & platform::RightButton)
            runReaction(reactions.rightDown, card);
        break;
    case app::MouseEvent::Up:
        if (reactions.mouseUp)
            reactions.mouseUp(card, event);
        break;
    case app::MouseEvent::Click:
        runReaction(reactions.click, card);
        break;
    case app::MouseEvent::DblClick:
        runReaction(reactions.dblClick, card);
        break;
    case app::MouseEvent::Move:
        break;
    }
}

void takeDoubleClicks(app::TrickHooks& hooks, const CardReactions& reactions)
{
    // Only the cards that answer a double click take one; on the others a quick second
    // press stays a press.
    if (!reactions.dblClick)
        return;
    app::addDoubleClicks(hooks, [reactions](const QString& control) { return carriesTrick(reactions, control); });
}

void setCardReactions(Cartes& fenetre, int number, CardReactions reactions)
{
    app::TrickHooks& hooks = fenetre.trick(number);
    takeDoubleClicks(hooks, reactions);
    hooks.image = [reactions = std::move(reactions)](const QString& control, const app::MouseEvent& event) {
        runCardEvent(reactions, control, event);
    };
}

} // namespace cards
