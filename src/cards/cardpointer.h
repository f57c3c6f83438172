#pragma once
// What the card page does with the pointer on every screen, and how the tricks add their
// blocks to the handlers of the page, the picture box and the Magnéto button.
//
// The handlers run their blocks in this order:
// - pointer over the page: the frame's panel feedback, the Magnéto button's normal face,
//   then the running trick's block (the OUI button's normal face, for one);
// - pointer over imagepage, press on imagepage: the running trick's block (a board's
//   bands, the OUI button); Enter on imagepage: the OUI button;
// - press on the page: the running trick's left-button block, then the middle button's
//   "bouton central"; releasing a button over the page does nothing.

namespace cards {

class Cartes;

// The card window's own blocks of the page's pointer moves and presses.
void installCardPointer(Cartes& fenetre);

} // namespace cards
