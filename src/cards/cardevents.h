#pragma once
// The card images' events. Each of the 52 cards and cardback raises MouseDown, MouseUp,
// Click and DblClick; the card window hands every one to the running trick, and a trick
// that is played by pressing cards says here what its cards do. A MouseDown runs the
// left-button part when the button bits hold 1, then the right-button part when they
// hold 2; a middle-button press runs neither.
#include "app/fenetretour.h"
#include <QString>
#include <functional>

namespace cards {

class Cartes;

struct CardReactions {
    // The card images that carry the trick's blocks: the cards it lays out. Unset: the
    // 52 cards. cardback carries a block only where this says so.
    std::function<bool(const QString& card)> carries;
    std::function<void(const QString& card)> leftDown;    // MouseDown, left button
    std::function<void(const QString& card)> rightDown;   // MouseDown, right button
    std::function<void(const QString& card)> click;
    std::function<void(const QString& card)> dblClick;
    std::function<void(const QString& card, const app::MouseEvent& event)> mouseUp;
};

// Makes these the reactions of trick N°number to the card images.
void setCardReactions(Cartes& fenetre, int number, CardReactions reactions);

// Makes the cards these reactions carry take a quick second left press as a double click
// when the reactions answer one, besides the controls the trick's hooks already name.
void takeDoubleClicks(app::TrickHooks& hooks, const CardReactions& reactions);

// Runs one card image event through a trick's reactions (what the hook installed above
// does; kept apart so that a trick can add other images' events to the same hook).
void runCardEvent(const CardReactions& reactions, const QString& card, const app::MouseEvent& event);

} // namespace cards
