/*
 * Hands the shared window stack one factory for each of five window ids. Each lambda builds a new
 * window when called and returns it in a unique_ptr, so the caller owns it; registering constructs
 * no window by itself.
 */
#include "trickwindows.h"
#include "app/windowstack.h"
#include "cards/cartes.h"
#include "dice/deajouer.h"
#include "misc/form2.h"
#include "numbers/calculet.h"
#include "numbers/chiffres.h"

namespace app {

void registerTrickWindows()
{
    WindowStack& stack = WindowStack::instance();
    stack.setFactory(WindowId::Form2, [] { return std::make_unique<misc::Form2>(); });
    stack.setFactory(WindowId::Cartes, [] { return std::make_unique<cards::Cartes>(); });
    stack.setFactory(WindowId::Chiffres, [] { return std::make_unique<numbers::Chiffres>(); });
    stack.setFactory(WindowId::Deajouer, [] { return std::make_unique<dice::Deajouer>(); });
    stack.setFactory(WindowId::Calculet, [] { return std::make_unique<numbers::Calculet>(); });
}

} // namespace app
