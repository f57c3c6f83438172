#include "platform/bitmaps.h"

#include "platform/bitmapart.h"

#include <QBitmap>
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

// Pictures are immutable once made, so each number is drawn once and shared with whatever
// shows it; a derived picture asks for its base while its own is being made, hence the
// recursive lock. A picture that something still shows stays in the store (dropping it
// would only make a second copy at the next ask); of those nothing shows, the store keeps
// the most recently asked up to unshownPictureBudget bytes, so that a long run that visits
// every window keeps about the memory of its start.
struct Stored {
    QImage image;
    quint64 lastAsked = 0;
};

QRecursiveMutex cacheLock;
QHash<int, Stored>& cache()
{
    static QHash<int, Stored> images;
    return images;
}
quint64 askCount = 0;

// The image is shared with a caller or a widget when the store's copy is not alone.
bool shown(const Stored& stored) { return !stored.image.isDetached(); }

void dropUnshownBeyondBudget()
{
    std::vector<std::pair<quint64, int>> unshown;
    qsizetype bytes = 0;
    for (auto it = cache().cbegin(); it != cache().cend(); ++it)
        if (!shown(it.value())) {
            unshown.emplace_back(it.value().lastAsked, it.key());
            bytes += it.value().image.sizeInBytes();
        }
    std::sort(unshown.begin(), unshown.end());
    for (const auto& [asked, number] : unshown) {
        if (bytes <= unshownPictureBudget)
            break;
        bytes -= cache().value(number).image.sizeInBytes();
        cache().remove(number);
    }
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
    auto cached = cache().find(number);
    if (cached != cache().end()) {
        cached->lastAsked = ++askCount;
        return cached->image;
    }
    const art::Recipe* r = recipeFor(number);
    QImage image = r ? r->make(*r) : placeholder();
    Q_ASSERT(!r || image.size() == QSize(r->width, r->height));
    // Made before the store is trimmed: the new picture is shared with the caller, so it
    // is not among the ones dropped.
    cache().insert(number, Stored{image, ++askCount});
    dropUnshownBeyondBudget();
    return image;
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
        art::drawTopHat(p, QRectF(side * 0.18, side * 0.15, side * 0.64, side * 0.7), false);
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

int placeholderBitmapCount()
{
    int count = 0;
    for (int n = firstNumber; n <= lastNumber; ++n)
        count += recipeFor(n) ? 0 : 1;
    return count;
}

} // namespace platform
