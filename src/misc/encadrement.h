#pragma once
// The outlines of the number tables: a chosen cell is framed with an open rectangle
// inside it, and wiped by drawing it again in white.
#include "misc/grillesnombres.h"

#include <QColor>
#include <QRect>

namespace platform { class Surface; }

namespace misc {

// An open rectangle from the cadre's top-left to its bottom-right corner (QRect's right
// and bottom), transparent inside, in the line width and colour given.
void encadrer(platform::Surface& page, const QRect& cadre, int largeur, const QColor& couleur);

// The cell of the table under the point framed 5 pixels inside its lines, line width 1;
// a point on a line frames nothing.
void encadrerCaseSousPoint(platform::Surface& page, const Quadrillage& table, const QColor& couleur, float x, float y);

class Form2;

// Gives a trick with such a table its two outlines on its trick screen: a left click
// frames the cell in its colour, a right click wipes the frame in white.
void installerEncadrement(Form2& fenetre, int tour, const Quadrillage& table, const QColor& couleur);

} // namespace misc
