#pragma once
// The outlines of clicjeu2: the number tables of tricks N°50, 51, 69 and 128 frame a
// chosen cell with an open rectangle inside it, and wipe it by drawing it again in white.
// clicjeu2's blocks live in their tricks' files (Procedure::clicjeu2 of each trick's
// blocks): N°50, 51, 69, 90 and 128 here; N°42, 54, 64 and 95 with the boards; N°94's,
// which rebuilds its part (1/2) for the previous-page command, in tour94.cpp.
#include "misc/grillesnombres.h"

#include <QColor>
#include <QRect>

namespace platform { class Surface; }

namespace misc {

// An open rectangle from the cadre's top-left to its bottom-right corner (QRect's right
// and bottom), transparent inside, in the line width and colour given.
void encadrer(platform::Surface& page, const QRect& cadre, int largeur, const QColor& couleur);

// The cell of the table under the point framed 5 pixels inside its lines, line width 1
// (the tables of N°51 and N°128); a point on a line frames nothing.
void encadrerCaseSousPoint(platform::Surface& page, const Quadrillage& table, const QColor& couleur, float x, float y);

class Form2;

// Gives a trick with such a table its two outlines on its trick screen: a left click
// frames the cell in its colour through clicjeu2, a right click wipes the frame in white.
void installerEncadrement(Form2& fenetre, int tour, const Quadrillage& table, const QColor& couleur);

} // namespace misc
