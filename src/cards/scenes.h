#pragma once
// Pieces of the card tricks' scenes that several tricks draw: the magic hat, the OUI
// button of the instruction scripts and their lines of text.
#include <initializer_list>

namespace platform { class Surface; }

namespace cards {

class Cartes;

// The magic hat emblem (the crystal-ball drawing) under its red "?", centred at x.
void drawMagicHat(platform::Surface& page, int x);

// The OUI button of the instruction scripts: imagepage at page + (200, 380) showing its
// normal face (510) or its lit face (511).
constexpr int ouiButtonNormal = 510;
constexpr int ouiButtonLit = 511;
void showOuiButton(Cartes& fenetre, int bitmap = ouiButtonNormal);
// The opening of every OUI-button script: etattour "instruction 1", the button, and the
// script's text font (Courier New in RGB(50, 50, 50), at the trick's size).
void startOuiScript(Cartes& fenetre, int fontSize);
// Prints lines at x 10, the first at y, the others 20 pixels apart.
void printLines(platform::Surface& page, std::initializer_list<const char*> lines, int y = 100);

} // namespace cards
