#pragma once
// Where the items of a parsed text page land on the 626 x 430 page, computed from the page
// model and the font metrics the way the page reset and the page engine print them: the
// heading in Courier New 18, then each line at its column in the current font. Used to
// check that a page's text stays inside the page and clear of its pictures and drawings.
#include "app/pages/pageformat.h"
#include <QRect>
#include <QString>
#include <vector>

namespace testsupport {

struct PlacedText {
    QString text;
    QRect box;                  // the pixels its glyphs cover
    std::vector<QRect> words;   // the same, word by word
};

struct PageLayout {
    std::vector<PlacedText> texts;
    std::vector<QRect> obstacles;   // pictures and images laid on the page: no text on them
    // Drawn shapes: no text may cross their edge, but a word may stand wholly inside one,
    // as a table in its frame, a digit in its ring or a letter on its disc.
    std::vector<QRect> frames;
};

// heading: the heading the page reset prints ("" moves one line down); column: the page's
// usual column. Pictures take the size the page gives them or their bitmap's size.
PageLayout layoutOf(const app::pages::Page& page, const QString& heading, int column);

// Where a picture stands on the page: its place, and the size the page gives it or its
// bitmap's size.
QRect pictureBox(const app::pages::Picture& picture);

// One message per line that leaves the page, touches a picture or crosses the edge of a
// drawn shape; empty when the page fits.
QStringList layoutFaults(const PageLayout& layout);

} // namespace testsupport
