#pragma once
// The eight line symbols that N°110's cards and lists show, each drawn in a 60 x 60 square
// about its centre with the page's current line width.
#include <QColor>
#include <QPointF>
#include <QString>

namespace platform {
class Surface;
}

namespace misc {

enum class Symbole { cercle, croix, sablier, triangle, carre, grille, ondes, etoile };

QString nomSymbole(Symbole s);   // "cercle", ..., "carré", ..., "étoile"

// Draws the symbol about the centre in the colour, as outlines (the fill style is left
// transparent on the way out).
void dessinerSymbole(platform::Surface& page, Symbole s, QPointF centre, const QColor& couleur);

} // namespace misc
