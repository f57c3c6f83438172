#include "art/bitmapart.h"

#include "art/recipes.h"
#include "platform/bitmaps.h"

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
    for (int side : {16, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(30, 50, 120));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(0, 0, side, side));
        drawTopHat(p, QRectF(side * 0.18, side * 0.15, side * 0.64, side * 0.7), false);
        windowIcon.addPixmap(pixmap);
    }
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

} // namespace art
