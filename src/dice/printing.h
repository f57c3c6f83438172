#pragma once
// The dice window's two print commands, "Imprimer le tour" and "Imprimer toute la
// bibliographie". Their menu items stay hidden: nothing in the window offers them.
namespace dice {

class Deajouer;

void installPrinting(Deajouer& window);

} // namespace dice
