#pragma once
// Reading what a picture shows, for the checks where the drawing matters.
#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

namespace testsupport {

// Pixels of the area, within the image, that pass the test.
int countPixels(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& test);
// Pixels of the area, within the image, of exactly this colour (its alpha aside).
int countColour(const QImage& image, const QRect& area, const QColor& colour);
bool hasColour(const QImage& image, const QRect& area, const QColor& colour);
// Whether two pictures of the same size differ only inside the area.
bool differOnlyIn(const QImage& before, const QImage& after, const QRect& area);
// The box around the pixels of the area that differ from the background (alpha aside).
QRect inkBounds(const QImage& image, const QRect& area, const QColor& background);

} // namespace testsupport
