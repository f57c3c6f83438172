#include "art/bitmapart.h"

#include "art/recipes.h"
#include "platform/bitmaps.h"

#include <QPainterPath>
#include <QPixmap>

#include <map>

namespace art {

namespace {

const std::map<int, const Recipe*>& recipes()
{
    static const std::map<int, const Recipe*> table = [] {
        std::map<int, const Recipe*> all;
        for (auto part : {frameRecipes(), cardRecipes(), pictureRecipes(), drawingRecipes()})
            for (const Recipe& r : part)
                all.emplace(r.number, &r);
        return all;
    }();
    return table;
}

const Recipe* recipeFor(int number)
{
    const auto& table = recipes();
    auto found = table.find(number);
    return found == table.end() ? nullptr : found->second;
}

QSize sizeOf(int number)
{
    const Recipe* r = recipeFor(number);
    return r ? QSize(r->width, r->height) : QSize();
}

QImage draw(int number)
{
    const Recipe* r = recipeFor(number);
    return r ? r->make(*r) : QImage();
}

QPixmap hatPointer()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    drawTopHat(p, QRectF(4, 4, 24, 24), false);
    return pixmap;
}

QPixmap questionPointer()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    centredText(p, QRectF(3, 3, 26, 26), QStringLiteral("?"), sansFont(20, true), Qt::black);
    return pixmap;
}

QIcon icon(int number)
{
    if (number != 102)
        return {};
    QIcon windowIcon;
    for (int side : {16, 32, 48, 64})
        windowIcon.addPixmap(QPixmap::fromImage(programIcon(side)));
    return windowIcon;
}

QCursor pointer(int number)
{
    switch (number) {
    case 101:
        return QCursor(hatPointer(), 16, 16);
    case 114:
        return QCursor(questionPointer(), 16, 16);
    case 115: {
        QPixmap invisible(32, 32);
        invisible.fill(Qt::transparent);
        return QCursor(invisible, 0, 0);
    }
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

} // namespace

void installBitmapArt()
{
    platform::setBitmapArt({sizeOf, draw, icon, pointer});
}

QImage programIcon(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The mascot in the spotlight, in a round frame that his cape runs into. Small icons show
    // his head and shoulders, which stay readable where the whole figure would not.
    const QRectF disc(0.5, 0.5, side - 1.0, side - 1.0);
    QRadialGradient spot(QPointF(side * 0.5, side * 0.4), side * 0.6);
    spot.setColorAt(0, QColor(255, 240, 170));
    spot.setColorAt(1, QColor(230, 160, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(spot);
    p.drawEllipse(disc);
    QPainterPath inside;
    inside.addEllipse(disc);
    p.setClipPath(inside);
    const qreal zoom = side <= 32 ? 1.7 : 1.0;
    const qreal width = side * 0.62 * zoom, height = side * 0.92 * zoom;
    drawMagician(p, QRectF((side - width) / 2, side * 0.1, width, height), Prop::none);
    p.setClipping(false);
    const qreal ring = std::max(1.0, side / 20.0);
    p.setPen(QPen(QColor(130, 0, 20), ring));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    return image;
}

} // namespace art
