#pragma once
// The secret card entry of tricks N°2 and N°59: the magician types, unnoticed, a suit
// letter and a rank key (and for N°59 the letter of one of the three crystal balls) and
// the card appears on the page as if the computer had foreseen it.
namespace cards {

class Cartes;

void installerSaisieCarte(Cartes& fenetre);

} // namespace cards
