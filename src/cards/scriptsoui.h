#pragma once
// The play of the OUI-button scripts of N°84 "La carte invisible", N°91 "La carte du
// spectateur", N°93 "La carte épelée", N°116 "Réservation magique" and N°117 "Tricherie":
// each press of the button (a click, or Enter while it has the focus) rings and prints the
// next instruction screen; the button lights up under the pointer.
namespace cards {

class Cartes;

void installerScriptsOui(Cartes& fenetre);

} // namespace cards
