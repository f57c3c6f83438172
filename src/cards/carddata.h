#pragma once
// Per-card data of the tricks played by pressing the card images.
#include <QString>
#include <array>

namespace cards {

// N°52: what the trick says of a card. The spectator's box names the card; the magician's
// box gives a sentence whose verb tells the suit and whose adjective tells the rank.
struct Textes52 {
    const char* carte;     // card image name
    QString spectateur;    // "Vous avez choisi le 8 de TREFLE."
    QString magicien;      // the coded sentence, shown and then kept in compteur1
};
// The 52 cards in imagecarte order (2 of clubs, 2 of diamonds, ... king of spades).
const std::array<Textes52, 52>& textes52();
// The texts of one card image; nullptr for a name that is not one of the 52 cards.
const Textes52* textes52(const QString& carte);

// N°124: ordreapparition, the face (imagecarte) shown by the press made at each step 0..51,
// whichever card image is pressed. Every card of the deck stands in it once.
const std::array<int, 52>& ordreapparition();

// N°12: the blurred face (270..278) that a court card of the grid shows once the spectator
// eliminates it; 0 for a card that is not in the grid.
int visageFlou12(const QString& carte);

} // namespace cards
