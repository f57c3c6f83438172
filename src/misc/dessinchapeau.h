#pragma once
// The figures of the procedure dessinchapeau: the magician's hats of tricks N°34 and
// N°50, the blue star N°34 sets on a hat, and the colour cycle of N°50's header hats.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

namespace platform { class Surface; }

namespace misc {

// N°34's hat: the brim from the anchor 50 pixels to the right, line width 3, and the
// crown, a black box hanging 5 pixels under it and 10 pixels in from each end, drawn first
// at the width the page has. Leaves the line width at 3.
void dessinerChapeau34(platform::Surface& page, QPoint ancre);

// N°50's hat centred on a point: a 30-pixel crown and, 5 pixels above it, a 40-pixel brim
// of line width 3, both in the colour given. Leaves the line width at 3.
void dessinerChapeau50(platform::Surface& page, QPoint centre, const QColor& couleur);

// The four-armed star centred on a point: each arm a grey triangle flooded blue inside,
// a grey square in the middle and a black dot. Leaves line width 1, a solid black fill
// and the grey foreground.
void dessinerEtoile(platform::Surface& page, QPoint centre);

// One of N°50's ten header hats: its code ("H1".."H5" over the columns, "V1".."V5" left
// of the rows), its centre and the zone a click must fall strictly inside.
struct ChapeauEnTete {
    const char* code;
    QPoint centre;
    int gauche, haut, droite, bas;
};
const std::array<ChapeauEnTete, 10>& chapeauxEnTete();
const ChapeauEnTete* chapeauEnTete(const QString& code);   // nullptr for another code

// The shared colour step of N°50's header hats, from "0" to "5": gives the colour of the
// next step and moves the step on. The cycle: light green, blue, red, yellow, black.
QColor couleurSuivante(QString& etape);

} // namespace misc
