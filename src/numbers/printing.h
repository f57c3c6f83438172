#pragma once
// The number window's two print commands, "Imprimer le tour" and "Imprimer toute la
// bibliographie". Their menu items and the print button stay hidden: nothing in the window
// offers them, but they answer when run.
namespace numbers {

class Chiffres;

void installPrinting(Chiffres& window);

} // namespace numbers
