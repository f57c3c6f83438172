#pragma once
// Readers of a parsed text page for the page tests of every window: the shape of its
// body, its pictures, its text lines.
#include "app/pages/pageformat.h"
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// Runs of text lines as numbers, "B" for a blank line, "F" for a font change ("3 B 1 B").
QString shapeOf(const app::pages::Page& page);
// {bitmap, dx, dy} of each picture, in page order.
QList<QList<int>> picturesOf(const app::pages::Page& page);
// The page's text lines, blank lines left out.
QStringList textLinesOf(const app::pages::Page& page);
// The lines of a bibliography page whose sources could not be identified, blank lines as
// empty texts: it names no title, author, publisher, issue or page, only how many books and
// magazines the trick comes from.
QStringList unidentifiedSources(int books, int magazines);
// A page's lines in order, blank lines as empty texts.
QStringList linesOf(const app::pages::Page& page);
// "r,g,b", as the page files write colours.
QString colourText(const QColor& c);

} // namespace testsupport
