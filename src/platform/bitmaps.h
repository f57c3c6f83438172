#pragma once
// The numbered bitmaps (101..530), icons and pointers the program carries. Icons and
// pointers are kept apart from bitmaps since their numbers overlap. The store draws none
// of them itself: the layer above hands in its drawings once, at start (BitmapArt).
#include <QByteArrayView>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QSize>

namespace platform {

// The drawings behind the numbers. size is empty for a number with no picture of its own,
// which then loads a neutral grey square; draw makes the picture at exactly that size.
struct BitmapArt {
    QSize (*size)(int number) = nullptr;
    QImage (*draw)(int number) = nullptr;
    QIcon (*icon)(int number) = nullptr;
    QCursor (*pointer)(int number) = nullptr;
    // Bytes the program carries in its own image, which drawn pictures may point into: the
    // store never drops such a picture, which would free nothing.
    QByteArrayView inPlace;
};
// Until it is called, every number is a grey square, no icon and the arrow pointer.
void setBitmapArt(const BitmapArt& art);

// Made on first ask and shared with whatever shows it; a picture nothing shows any more may
// be dropped and is then drawn again, identical, at the next ask.
QImage bitmap(int number);          // null image for an unknown number
// Bytes of pictures that nothing shows which the store keeps for the next ask.
inline constexpr qsizetype unshownPictureBudget = 4 * 1024 * 1024;
QSize bitmapSize(int number);
bool hasBitmap(int number);
QIcon icon(int number);             // 102: the window icon
QCursor pointer(int number);        // 101 hat, 114 "?", 115 transparent

// How many numbers of 101..530 carry no picture of their own and load a neutral grey square.
int placeholderBitmapCount();

// Card face number of a card: 217 + 4 x rank index + suit index; rank index 0..12 for
// 2..10, ace, jack, queen, king; suit index 0 clubs, 1 diamonds, 2 hearts, 3 spades.
constexpr int imagecarte(int rankIndex, int suitIndex) { return 217 + 4 * rankIndex + suitIndex; }

} // namespace platform
