#include "support/pixels.h"

namespace testsupport {

int countPixels(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& test)
{
    const QRect inside = area & image.rect();
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (test(image.pixelColor(x, y)))
                ++count;
    return count;
}

int countColour(const QImage& image, const QRect& area, const QColor& colour)
{
    const QRgb wanted = colour.rgb();
    return countPixels(image, area, [wanted](const QColor& c) { return c.rgb() == wanted; });
}

bool hasColour(const QImage& image, const QRect& area, const QColor& colour)
{
    return countColour(image, area, colour) > 0;
}

QRect inkBounds(const QImage& image, const QRect& area, const QColor& background)
{
    const QRect inside = area & image.rect();
    const QRgb back = background.rgb();
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixelColor(x, y).rgb() != back)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

bool differOnlyIn(const QImage& before, const QImage& after, const QRect& area)
{
    if (before.size() != after.size())
        return false;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (!area.contains(x, y) && (before.pixel(x, y) | 0xff000000u) != (after.pixel(x, y) | 0xff000000u))
                return false;
    return true;
}

} // namespace testsupport
