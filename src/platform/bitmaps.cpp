#include "platform/bitmaps.h"

#include "platform/bitmapart.h"

#include <QBitmap>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <map>

namespace platform {

namespace {

constexpr int firstNumber = 101;
constexpr int lastNumber = 530;

const std::map<int, const art::Recipe*>& recipes()
{
    static const std::map<int, const art::Recipe*> table = [] {
        std::map<int, const art::Recipe*> all;
        for (auto part : {art::frameRecipes(), art::cardRecipes(), art::pictureRecipes(), art::drawingRecipes()})
            for (const art::Recipe& r : part)
                all.emplace(r.number, &r);
        return all;
    }();
    return table;
}

const art::Recipe* recipeFor(int number)
{
    const auto& table = recipes();
    auto found = table.find(number);
    return found == table.end() ? nullptr : found->second;
}

// A number inside the range that no recipe names still loads: a neutral grey square, so a
// page that asks for it shows something harmless.
QImage placeholder()
{
    QImage image(art::placeholderSide, art::placeholderSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, art::placeholderSide - 1, art::placeholderSide - 1);
    return image;
}

// Pictures are immutable once made, so each number is drawn once and shared; a derived
// picture asks for its base while its own is being made, hence the recursive lock.
QRecursiveMutex cacheLock;
QHash<int, QImage>& cache()
{
    static QHash<int, QImage> images;
    return images;
}

QPixmap hatPointer()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    art::drawTopHat(p, QRectF(4, 4, 24, 24), false);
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
    art::centredText(p, QRectF(3, 3, 26, 26), QStringLiteral("?"), art::sansFont(20, true), Qt::black);
    return pixmap;
}

} // namespace

bool hasBitmap(int number)
{
    return number >= firstNumber && number <= lastNumber;
}

QSize bitmapSize(int number)
{
    if (!hasBitmap(number))
        return {};
    if (const art::Recipe* r = recipeFor(number))
        return {r->width, r->height};
    return {art::placeholderSide, art::placeholderSide};
}

QImage bitmap(int number)
{
    if (!hasBitmap(number))
        return {};
    QMutexLocker lock(&cacheLock);
    auto cached = cache().constFind(number);
    if (cached != cache().constEnd())
        return *cached;
    const art::Recipe* r = recipeFor(number);
    QImage image = r ? r->make(*r) : placeholder();
    Q_ASSERT(!r || image.size() == QSize(r->width, r->height));
    cache().insert(number, image);
    return image;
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
    art::drawMagician(p, QRectF((side - width) / 2, side * 0.1, width, height), art::Prop::none);
    p.setClipping(false);
    const qreal ring = std::max(1.0, side / 20.0);
    p.setPen(QPen(QColor(130, 0, 20), ring));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    return image;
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

int placeholderBitmapCount()
{
    int count = 0;
    for (int n = firstNumber; n <= lastNumber; ++n)
        count += recipeFor(n) ? 0 : 1;
    return count;
}

} // namespace platform
