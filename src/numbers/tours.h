#pragma once
// The number tricks. Every trick opens on the calculator; N°24, N°31 and N°119 add their
// own screen to it and give the trick key Labtour its action, each from its own file
// (tours/tour<N>.cpp), named by its row of the trick table (tricktable.cpp).
#include <functional>

namespace numbers {

class Chiffres;

// Hides every control of the in-page calculator, result lines included.
void masquerCalculatrice(Chiffres& fenetre);

// Gives the trick key an action on the screen of one trick: it lights up under the pointer
// and acts on a click while that trick's screen is shown (its code and exact caption).
void ajouterToucheDuTour(Chiffres& fenetre, int number, std::function<void()> action);


} // namespace numbers
