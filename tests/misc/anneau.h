#pragma once
// How much of a ring a picture shows: the pixels of the colour at 36 points, every ten
// degrees, on the circle of this radius about the centre.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <cmath>
#include <numbers>

namespace misctests {

inline int pointsDeLAnneau(const QImage& image, QPoint centre, int rayon, const QColor& couleur)
{
    int n = 0;
    for (int k = 0; k < 36; ++k) {
        const double a = k * std::numbers::pi / 18;
        n += QColor(image.pixel(centre.x() + int(std::lround(rayon * std::cos(a))),
                                centre.y() + int(std::lround(rayon * std::sin(a))))) == couleur;
    }
    return n;
}

} // namespace misctests
