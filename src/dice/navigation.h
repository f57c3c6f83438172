#pragma once
// The dice window's trick navigation: previous and next trick, the restart button (the
// frame's shared commands), and the pointer tracking over the page, kept for the tricks
// that play what lies under the pointer.
namespace dice {

class Deajouer;

void installNavigation(Deajouer& window);

} // namespace dice
