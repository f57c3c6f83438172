#pragma once
// The parts, steps and card sets of the card tricks played over several screens, and what
// the page buttons do on them once no secret page matched the caption:
// - N°47, 68, 70, 72 and 122 change part through changepartie1 to changepartie3;
// - N°74 prints its next instruction on the band below the cards;
// - N°126 shows the previous or next of its eight card sets.
// A screen is found by the trick code and its exact caption (N°126: the empty heading and
// the set number in compteur1), and only on a trick screen: a text page that keeps the
// trick's caption, as the bibliography page does, is never drawn over.
namespace app::pages {
class PagesFenetre;
}

namespace cards {

class Cartes;

// Hands the part changes to the page buttons (PagesFenetre::partButtons).
void installerParties(Cartes& fenetre, app::pages::PagesFenetre& pages);

// The card window's three part-change procedures; each acts on the one caption it knows
// for each trick and does nothing elsewhere.
void changepartie1(Cartes& fenetre);   // N°47 1/2 -> 2/2, N°72 1/4 -> 2/4
void changepartie2(Cartes& fenetre);   // N°68, 70, 122 1/2 -> 2/2, N°72 2/4 -> 3/4
void changepartie3(Cartes& fenetre);   // N°68, 70, 122 2/2 -> 1/2, N°72 3/4 -> 4/4

// N°72 "Le mystérieux carré": its parts and the magic square of part 4/4.
namespace carre72 {
inline const char* const partie1 = "Tour N° 72 : Le mystérieux carré (1/4)";
inline const char* const partie2 = "Tour N° 72 : Le mystérieux carré (2/4)";
inline const char* const partie3 = "Tour N° 72 : Le mystérieux carré (3/4)";
inline const char* const partie4 = "Tour N° 72 : Le mystérieux carré (4/4)";

void versPartie2(Cartes& fenetre);      // the board asks to complete the square
void versPartie3(Cartes& fenetre);      // the board with the four range bands
void versPartie4(Cartes& fenetre);      // the magic square adding up to etattour
void retourDePartie3(Cartes& fenetre);  // back to 2/4, the cells face down again
void retourDePartie4(Cartes& fenetre);  // back to 3/4, the cells face down again

// The face shown for a computed value of the square: 0 the joker, 1 to 12 one card each.
int faceDeValeur(int valeur);
} // namespace carre72

} // namespace cards
