#pragma once
// The dice window's trick navigation: previous and next trick, the restart button (the
// frame's shared commands), and the pointer tracking over the page that N°83's nets read
// back.
namespace dice {

class Deajouer;

void installerNavigation(Deajouer& fenetre);

} // namespace dice
