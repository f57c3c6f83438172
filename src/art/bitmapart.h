#pragma once
// The program's own pictures: the numbered bitmaps, the window icon and the pointers. The
// platform's bitmap store holds no picture of its own; the program hands it these at start.
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <map>

namespace art {

// Gives the platform's bitmap store the recipes, the icon and the pointers. The program
// and every tool or test that shows a picture call it once, before the first picture.
void installBitmapArt();

// The sides at which the windows' icon (102) is carried.
inline constexpr int windowIconSides[] = {16, 32, 48, 64};

// The numbered bitmaps that show cards of the deck and the frame's, each drawn by its
// recipe, by number.
std::map<int, QImage> builtPictures();
// Those pictures and the windows' icon as the file the build embeds in the program, so that
// the program neither parses the deck nor draws the frame's pictures or its icon. The
// frame's pictures and the icon are the very pixels the program paints, used in place; the
// pictures that show cards, large and first shown on a card page, are PNG files.
QByteArray builtPictureFile();
// A picture or an icon of such a file, pointing into the file's bytes where it can: the
// bytes must outlive it. Null when the file holds none or is short or corrupt there.
QImage pictureIn(QByteArrayView file, int number);
QImage iconIn(QByteArrayView file, int side);
// That file as the program embeds it, in place; empty when the program carries none.
QByteArrayView storedPictureFile();

// The program's icon at side x side pixels, the mascot magician in a round frame: the
// windows' icon (102) and the one the desktop shows for the installed program.
QImage programIcon(int side);

} // namespace art
