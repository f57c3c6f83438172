#pragma once
// What a number trick's own screen does with the in-page calculator: every trick opens on
// it, and a trick with a screen of its own hides it or gives the trick key Labtour an action.
#include <functional>

namespace numbers {

class Chiffres;

// Hides every control of the in-page calculator, result lines included.
void hideCalculator(Chiffres& window);

// Gives the trick key an action on the screen of one trick: it lights up under the pointer
// and acts on a click while that trick's screen is shown (its code and exact caption).
void addTrickKeyAction(Chiffres& window, int number, std::function<void()> action);


} // namespace numbers
