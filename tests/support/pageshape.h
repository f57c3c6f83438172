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
// "r,g,b", as the page files write colours.
QString colourText(const QColor& c);

} // namespace testsupport
