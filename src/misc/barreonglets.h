#pragma once
// The strip of seven tabs along the bottom of the page that turns the cards of a tabbed
// table (the age cards, the symbol lists). A tab carries no text: the lit one is the card
// shown.
#include <QPointF>
#include <QRect>

namespace platform {
class Surface;
}

namespace misc {

constexpr int kTabCount = 7;

// Tab k (1 to 7), by its edges: x from 29 + 80 (k - 1) to 109 + 80 (k - 1), y from 380 to 410.
QRect tabBox(int k);

// The tab that holds the point strictly inside its box; 0 on an edge or outside the strip.
int tabUnder(QPointF point);

// Draws the seven tabs as boxes filled without outline: tab litTab in light magenta, the
// others in blue (0: none lit). Leaves the line width at 1 and the line style solid.
void barreonglets(platform::Surface& page, int litTab);

} // namespace misc
