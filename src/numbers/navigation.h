#pragma once
// Previous and next trick (Tours menu, F8 and F9, left buttons 2 and 3) and the restart
// button of the number window: the frame's shared commands.
namespace numbers {

class Chiffres;

void installNavigation(Chiffres& window);

} // namespace numbers
