#pragma once
// The dice window's trick navigation: previous and next trick (menu items F8 and F9 and
// the left panel's buttons 2 and 3), the restart button, and the pointer tracking over
// the page that N°83's nets read back.
namespace dice {

class Deajouer;

void installerNavigation(Deajouer& fenetre);

void tourPrecedent(Deajouer& fenetre);
void tourSuivant(Deajouer& fenetre);
void refaireLeTour(Deajouer& fenetre);

} // namespace dice
