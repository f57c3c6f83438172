#pragma once
// N°72 "Le mystérieux carré", part 3 of 4: the four range bands of the picture beside the
// page. The pointer lights a band up; a click seems to record only the range, but where
// it falls inside the second or third band gives the packet's exact count, 21 to 30,
// kept in etattour for the square of part 4.
namespace platform { class Surface; }

namespace cards {

class Cartes;

// The screen's text on the picture box (its bands bitmap stays as the background).
void imprimerTextePartie3Sur4(platform::Surface& boite);

// Part of N°72's installer.
void installerBandes72(Cartes& fenetre);

} // namespace cards
