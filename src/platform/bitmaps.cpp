#include "platform/bitmaps.h"

#include <QBitmap>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPixmap>

namespace platform {

namespace {

constexpr int firstNumber = 101;
constexpr int lastNumber = 530;

constexpr int placeholderSide = 32;

BitmapArt& installedArt()
{
    static BitmapArt art;
    return art;
}

// Empty for a number no drawing names.
QSize drawnSize(int number)
{
    const BitmapArt& art = installedArt();
    return art.size ? art.size(number) : QSize();
}

// A number inside the range that no recipe names still loads: a neutral grey square, so a
// page that asks for it shows something harmless.
QImage placeholder()
{
    QImage image(placeholderSide, placeholderSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, placeholderSide - 1, placeholderSide - 1);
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

} // namespace

void setBitmapArt(const BitmapArt& art)
{
    QMutexLocker lock(&cacheLock);
    installedArt() = art;
    cache().clear();
}

bool hasBitmap(int number)
{
    return number >= firstNumber && number <= lastNumber;
}

QSize bitmapSize(int number)
{
    if (!hasBitmap(number))
        return {};
    const QSize drawn = drawnSize(number);
    return drawn.isEmpty() ? QSize(placeholderSide, placeholderSide) : drawn;
}

QImage bitmap(int number)
{
    if (!hasBitmap(number))
        return {};
    QMutexLocker lock(&cacheLock);
    auto cached = cache().constFind(number);
    if (cached != cache().constEnd())
        return *cached;
    const QSize drawn = drawnSize(number);
    QImage image = drawn.isEmpty() ? placeholder() : installedArt().draw(number);
    Q_ASSERT(drawn.isEmpty() || image.size() == drawn);
    cache().insert(number, image);
    return image;
}

QIcon icon(int number)
{
    const BitmapArt& art = installedArt();
    return art.icon ? art.icon(number) : QIcon();
}

QCursor pointer(int number)
{
    const BitmapArt& art = installedArt();
    return art.pointer ? art.pointer(number) : QCursor(Qt::ArrowCursor);
}

int placeholderBitmapCount()
{
    int count = 0;
    for (int n = firstNumber; n <= lastNumber; ++n)
        count += drawnSize(n).isEmpty() ? 1 : 0;
    return count;
}

} // namespace platform
