#pragma once
// The numbered bitmaps (101..530), icons and pointers the program carries. Icons and
// pointers are kept apart from bitmaps since their numbers overlap.
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QSize>

namespace platform {

QImage bitmap(int number);          // null image for an unknown number
QSize bitmapSize(int number);
bool hasBitmap(int number);
QIcon icon(int number);             // 102: the window icon, the program's icon
// The program's icon at side x side pixels, the mascot magician in a round frame: the
// windows' icon and the one the desktop shows for the installed program.
QImage programIcon(int side);
QCursor pointer(int number);        // 101 hat, 114 "?", 115 transparent

// How many numbers of 101..530 carry no picture of their own and load a neutral grey square.
int placeholderBitmapCount();

// Card face number of a card: 217 + 4 x rank index + suit index; rank index 0..12 for
// 2..10, ace, jack, queen, king; suit index 0 clubs, 1 diamonds, 2 hearts, 3 spades.
constexpr int imagecarte(int rankIndex, int suitIndex) { return 217 + 4 * rankIndex + suitIndex; }

} // namespace platform
