#pragma once
// The program's own pictures: the numbered bitmaps, the window icon and the pointers. The
// platform's bitmap store holds no picture of its own; the program hands it these at start.
#include <QByteArray>
#include <QImage>

#include <map>

namespace art {

// Gives the platform's bitmap store the recipes, the icon and the pointers. The program
// and every tool or test that shows a picture call it once, before the first picture.
void installBitmapArt();

// The numbered bitmaps that show cards of the deck and the frame's, each drawn by its
// recipe, by number.
std::map<int, QImage> builtPictures();
// Those pictures as the file the build embeds in the program (PNG files by number), so that
// the program neither parses the deck nor draws the frame's pictures.
QByteArray builtPictureFile();
// A picture of that file as the program embeds it; null when the program carries none.
QImage storedPicture(int number);

// The program's icon at side x side pixels, the mascot magician in a round frame: the
// windows' icon (102) and the one the desktop shows for the installed program.
QImage programIcon(int side);

} // namespace art
