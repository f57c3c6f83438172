#pragma once
// The outlines of the number tables: a chosen cell is framed with an open rectangle
// inside it, and wiped by drawing it again in white.
#include "misc/numbergrids.h"

#include <QColor>
#include <QRect>

namespace platform { class Surface; }

namespace misc {

// An open rectangle from the rect's top-left to its bottom-right corner (QRect's right
// and bottom), transparent inside, in the line width and colour given.
void frameRect(platform::Surface& page, const QRect& rect, int width, const QColor& colour);

// The cell of the table under the point framed 5 pixels inside its lines, line width 1;
// a point on a line frames nothing.
void frameCellAt(platform::Surface& page, const CellGrid& table, const QColor& colour, float x, float y);

class Form2;

// Gives a trick with such a table its two outlines on its trick screen: a left click
// frames the cell in its colour, a right click wipes the frame in white.
void addCellFraming(Form2& window, int number, const CellGrid& table, const QColor& colour);

} // namespace misc
