#pragma once
// The program's own pictures: the numbered bitmaps, the window icon and the pointers. The
// platform's bitmap store holds no picture of its own; the program hands it these at start.
#include <QImage>

namespace art {

// Gives the platform's bitmap store the recipes, the icon and the pointers. The program
// and every tool or test that shows a picture call it once, before the first picture.
void installBitmapArt();

// The program's icon at side x side pixels, the mascot magician in a round frame: the
// windows' icon (102) and the one the desktop shows for the installed program.
QImage programIcon(int side);

} // namespace art
