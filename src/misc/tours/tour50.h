#pragma once
// N°50's figures, which the tests draw and read.
#include <QColor>
#include <QPoint>
#include <QString>
#include <array>

namespace platform { class Surface; }

namespace misc {

// The hat centred on a point: a 30-pixel crown and, 5 pixels above it, a 40-pixel brim
// of line width 3, both in the colour given. Leaves the line width at 3.
void dessinerChapeau50(platform::Surface& page, QPoint centre, const QColor& couleur);

// One of the ten header hats: its code ("H1".."H5" over the columns, "V1".."V5" left
// of the rows), its centre and the zone a click must fall strictly inside.
struct ChapeauEnTete {
    const char* code;
    QPoint centre;
    int gauche, haut, droite, bas;
};
const std::array<ChapeauEnTete, 10>& chapeauxEnTete();
const ChapeauEnTete* chapeauEnTete(const QString& code);   // nullptr for another code

// The shared colour step of the header hats, from "0" to "5": gives the colour of the
// next step and moves the step on. The cycle: light green, blue, red, yellow, black.
QColor couleurSuivante(QString& etape);

} // namespace misc
