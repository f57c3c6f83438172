#pragma once
// The card window's two print commands, "Imprimer le tour" and "Imprimer toute la
// bibliographie". Their menu items stay hidden: nothing in the window offers them.
namespace cards {

class Cartes;

void installPrinting(Cartes& fenetre);

} // namespace cards
