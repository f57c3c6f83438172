#include "platform/bitmaps.h"

#include <QBitmap>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <map>
#include <vector>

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

// Pictures are immutable once made, so each number is drawn once and shared with whatever
// shows it; a derived picture asks for its base while its own is being made, hence the
// recursive lock. A picture that something still shows stays in the store (dropping it
// would only make a second copy at the next ask); of those nothing shows, the store keeps
// up to unshownPictureBudget bytes, so that a long run that visits every window keeps
// about the memory of its start. It drops first the pictures quickest to draw again for
// their size: a page of cards drawn from the deck takes tens of milliseconds, a button
// of the same size a fraction of one. A picture that lies in place in the program's image
// counts too, since the pages it was painted from stay in memory, but is never dropped:
// dropping it would free nothing.
struct Stored {
    QImage image;
    double drawNsPerByte = 0;
};

QRecursiveMutex cacheLock;
QHash<int, Stored>& cache()
{
    static QHash<int, Stored> images;
    return images;
}

// The image is shared with a caller or a widget when the store's copy is not alone.
bool shown(const Stored& stored) { return !stored.image.isDetached(); }

bool inPlace(const QImage& image)
{
    const QByteArrayView carried = installedArt().inPlace;
    const auto bits = reinterpret_cast<quintptr>(image.constBits());
    const auto start = reinterpret_cast<quintptr>(carried.data());
    return bits != 0 && bits >= start && bits - start < quintptr(carried.size());
}

void dropUnshownBeyondBudget()
{
    std::vector<std::pair<double, int>> unshown;
    qsizetype bytes = 0;
    for (auto it = cache().cbegin(); it != cache().cend(); ++it)
        if (!shown(it.value())) {
            if (!inPlace(it.value().image))
                unshown.emplace_back(it.value().drawNsPerByte, it.key());
            bytes += it.value().image.sizeInBytes();
        }
    std::sort(unshown.begin(), unshown.end());
    for (const auto& [cost, number] : unshown) {
        if (bytes <= unshownPictureBudget)
            break;
        bytes -= cache().value(number).image.sizeInBytes();
        cache().remove(number);
    }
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
    auto cached = cache().find(number);
    if (cached != cache().end())
        return cached->image;
    QElapsedTimer drawing;
    drawing.start();
    const QSize drawn = drawnSize(number);
    QImage image = drawn.isEmpty() ? placeholder() : installedArt().draw(number);
    Q_ASSERT(drawn.isEmpty() || image.size() == drawn);
    // Made before the store is trimmed: the new picture is shared with the caller, so it
    // is not among the ones dropped.
    const qint64 ns = drawing.nsecsElapsed();
    cache().insert(number, Stored{image, double(ns) / std::max<qsizetype>(1, image.sizeInBytes())});
    dropUnshownBeyondBudget();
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
