#pragma once
// The hidden forcing strip over the top edge of the restart button: the same trick screen
// drawn again with an outcome the magician knows in advance (N°43 four o'clock, N°77 the
// number written in "parametres\tour077.txt", N°132 its forced mode "masque").
namespace cards {

class Cartes;

// Gives tricks N°43, 77 and 132 their strip click. Where the trick cannot force from the
// screen shown, the click restarts the trick as the button beneath would.
void installerBandeForcage(Cartes& fenetre);

} // namespace cards
