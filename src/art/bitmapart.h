#pragma once
// The program's own pictures: the numbered bitmaps, the window icon and the pointers. The
// platform's bitmap store holds no picture of its own; the program hands it these at start.
namespace art {

// Gives the platform's bitmap store the recipes, the icon and the pointers. The program
// and every tool or test that shows a picture call it once, before the first picture.
void installBitmapArt();

} // namespace art
