#pragma once
// The card layouts of the card window: where each trick lays its card images, in page
// pixels (Left, Top of the 71 x 96 image), in the order in which they are laid. The same
// tables serve the trick starts and the card images' reactions, which find a card's
// place, partner or position here.
#include <QPoint>
#include <QString>
#include <array>
#include <vector>

namespace cards {

struct CardPlace {
    const char* card;    // card image name: "cardas", "card10h", "cardkd" ...
    int left;
    int top;
    bool shown = true;   // N°72 places twelve cards hidden for its next part
};
using CardLayout = std::vector<CardPlace>;

// Face bitmap of a card image name ("cardqh" -> the queen of hearts); 0 for a name that
// is not one of the 52 cards.
int cardFace(const QString& cardName);
// Card image name of a rank index (0..12 for 2..10, ace, jack, queen, king) and a suit
// index (0 clubs, 1 diamonds, 2 hearts, 3 spades).
QString cardName(int rankIndex, int suitIndex);

// N°52: the whole deck face up in two rows of 26 (top 30 and 320), irregular steps.
const CardLayout& deckRows52();
// N°75: the same deck in the same order, two rows at top 118 and 223.
const CardLayout& deckRows75();
// N°124: the whole deck face down in five rows, ace to jack of each suit, then the
// queens and kings.
const CardLayout& deckRows124();

// N°68: layout k (1..3) as ten pairs, each pair back card then front card, top row
// first. Empty for another k.
const CardLayout& pairs68(int layout);
constexpr int layoutCount68 = 3;

// N°71: layout k (1..5), a 3 x 3 grid row by row.
const CardLayout& grid71(int layout);
constexpr int layoutCount71 = 5;

// N°86: ten positions, 1..8 clockwise around the ring from the top, 9 and 10 beside it.
const std::array<QPoint, 10>& clockPositions86();
// Layout k (1..4): the card at each position, in position order.
const CardLayout& clock86(int layout);
constexpr int layoutCount86 = 4;

// N°70: part 1, the forty pip cards face up, one row per suit (spades, hearts, clubs,
// diamonds), ace to ten; part 2, the same cards face down in four shuffled rows of ten.
const CardLayout& suitRows70();
const CardLayout& faceDownRows70();

// N°72: the 4 x 4 square of face-down cards, row by row; four shown at the start.
const CardLayout& square72();

// N°74: the spades (top 20) and the clubs (top 180) face down, ace to king.
const CardLayout& rows74();

// N°122: the 5 x 5 grid of part 1, row by row, and the same cards with rows and columns
// exchanged (part 2).
const CardLayout& grid122();
const CardLayout& grid122Transposed();

// N°12: the nine court cards in a 3 x 3 grid.
const CardLayout& courtGrid12();

// N°47 part 1: twenty-five cards in five fans, column by column, each from its top card.
const CardLayout& fans47();

// N°67: the four king images that show the digits of the difference, in digit order,
// and the suit each place shows.
struct DigitPlace {
    const char* card;
    int left;
    int top;
    int suitIndex;
};
const std::array<DigitPlace, 4>& digitPlaces67();
// Face shown for a digit in a place of that suit: 0 the joker, 1 the ace, 2..9 the card.
int digitFace67(int digit, int suitIndex);

// N°133: the six heart images that serve as the places of the dealt cards.
const CardLayout& dealPlaces133();

} // namespace cards
