#pragma once
// The miscellaneous tricks' timer steps and page keys, kept in the trick's blocks
// (BlocsTour::tic, BlocsTour::touche) where the window's other blocks find them. The
// shared trick timer (app/tricktimer.h) runs a step on the trick's own screen only; Pause
// and Enter are app::addTimerKeys.
#include <functional>

namespace misc {

class Form2;

// Trick N°numero is animated: each tick of Timer1 on its trick screen runs its tic block,
// here etape.
void ajouterTic(Form2& fenetre, int numero, std::function<void()> etape);

// Trick N°numero is played with keys: each key pressed on its trick screen goes to its
// touche block, here reaction, with its key code.
void ajouterTouche(Form2& fenetre, int numero, std::function<void(int codeTouche)> reaction);

} // namespace misc
