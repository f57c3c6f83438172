#pragma once
// N°34's figures, which the tests draw.
#include <QPoint>

namespace platform { class Surface; }

namespace misc {

// The hat: the brim from the anchor 50 pixels to the right, line width 3, and the
// crown, a black box hanging 5 pixels under it and 10 pixels in from each end, drawn first
// at the width the page has. Leaves the line width at 3.
void dessinerChapeau34(platform::Surface& page, QPoint ancre);

// The four-armed star centred on a point: each arm a grey triangle flooded blue inside,
// a grey square in the middle and a black dot. Leaves line width 1, a solid black fill
// and the grey foreground.
void dessinerEtoile(platform::Surface& page, QPoint centre);

} // namespace misc
