#pragma once
// The deck of the card window: the names of its 52 card images, their faces, and the
// rank and suit orders in which the tricks' layouts are written.
#include <QString>

namespace cards {

// Suit indexes, in the order of imagecarte.
constexpr int clubs = 0, diamonds = 1, hearts = 2, spades = 3;
// Rank indexes (0..12 for 2..10, ace, jack, queen, king) from ace to ten, and to king.
constexpr int aceToTen[10] = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr int aceToKing[13] = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};

// Face bitmap of a card image name ("cardqh" -> the queen of hearts); 0 for a name that
// is not one of the 52 cards.
int cardFace(const QString& cardName);
// Card image name of a rank index and a suit index (0 clubs, 1 diamonds, 2 hearts,
// 3 spades).
QString cardName(int rankIndex, int suitIndex);
// The same name as one copy that lives as long as the program, for the layouts' tables.
const char* cardNameLatin1(int rankIndex, int suitIndex);

} // namespace cards
