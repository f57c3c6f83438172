#pragma once
// The rings of the procedure entourercase: the cell of a 4 x 4 number grid or a date of a
// month calendar, circled in the colour given.
#include "misc/numbergrids.h"

#include <QColor>
#include <QPoint>
#include <array>

namespace platform { class Surface; }

namespace misc {

class Form2;

// The centre of the ring of a cell of the 4 x 4 grid; the outer columns' rings sit at 118
// and 361, a pixel or two off their cells' middles.
QPoint ringCentre4x4(Cell c);
// Line width 3, transparent fill, radius 34.
void ringCell4x4(platform::Surface& page, Cell c, const QColor& colour);

// The click of the 4 x 4 grid tricks: on the trick screen, circles the cell of the grid
// under the click point (the window's current position) in the page's fore colour, red
// from a left click, white (the page's colour, which wipes a ring) from a right one.
void ringClickedCell(Form2& window);

// The calendar: seven day columns from Sunday, five weeks, the cells of the blue grid.
const CellGrid& calendarGrid();
QPoint dateRingCentre(Cell c);
// Line width 2, transparent fill, radius 20.
void ringDate(platform::Surface& page, Cell c, const QColor& colour);

} // namespace misc
