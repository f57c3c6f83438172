#pragma once
// One page as a window's page tests expect it: its place, what it shows there, and the
// shape of its text ("4 B 6": four lines, a blank, six lines; "F" a font change).
#include "app/pages/pageformat.h"
#include <QList>
#include <QStringList>

namespace app::pages { struct TrickPages; }

namespace testsupport {

struct ExpectedPage {
    int trick;
    app::pages::PageKind kind;
    int k;
    const char* caption;          // "" on the bibliography page, which keeps the caption shown
    const char* heading;
    const char* style;
    const char* shape;
    QList<QList<int>> pictures;   // {bitmap, dx, dy}
    QStringList exactLines;       // lines that must be printed as they stand, in this order
    QStringList extras;           // what the page holds besides its text and pictures
    QList<int> example;           // the numbers of its worked example
};

// The page is written, with the place (caption, heading, style), the shape of its text and
// the pictures the row gives; a page that keeps the caption shown counts as caption "".
void expectPlaceShapeAndPictures(const app::pages::TrickPages& trick, const ExpectedPage& expected);

// The quoted lines stand among lines together, as they are, in this order.
void expectLinesTogether(const QStringList& lines, const QStringList& quoted);

} // namespace testsupport
