#include "art/bitmapart.h"

#include "art/recipes.h"
#include "platform/bitmaps.h"

#include <QBuffer>
#include <QPainterPath>
#include <QPixmap>

#include <cstring>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

// The file of pictures the build draws, where the program's libraries carry it (resources/
// builtpictures.S): 16-byte aligned, read-only, read in place. Weak, because the art library
// alone, as the tool that draws them, carries none: then both are null.
extern "C" {
extern const char tours_built_pictures[] __attribute__((weak));
extern const quint64 tours_built_pictures_size __attribute__((weak));
}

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

bool inFrame(const Recipe& r)
{
    const std::span<const Recipe> frame = frameRecipes();
    return &r >= frame.data() && &r < frame.data() + frame.size();
}

QSize sizeOf(int number)
{
    const Recipe* r = recipeFor(number);
    return r ? QSize(r->width, r->height) : QSize();
}

// The pictures that show cards, the frame's and the icon, drawn at build time (tools/
// built_pictures.cpp): parsing the deck would cost the first card page more than all its
// other pictures, and drawing the frame's pictures and the icon, or even decoding them, a
// good part of the start. The program's libraries carry them; the art library alone, as the
// tool that draws them, does not.
// The file: the count of entries, the entries, then their data, each at a multiple of 16
// bytes from the file's start so that pixels read in place have aligned rows. In the
// machine's own byte order, as the pixels are: the program reads what its own build wrote.
enum class Content : quint32 { png = 1, pixels = 2, iconPixels = 3 };
struct Entry {
    Content content;
    qint32 key;          // the picture's number, the icon's side
    quint32 width;       // of pixels, whose rows are 4 x width bytes
    quint32 height;
    quint32 offset;      // from the file's start
    quint32 length;
};
static_assert(sizeof(Entry) == 24);
constexpr qsizetype entryAlignment = 16;
constexpr int largestSide = 1 << 15;

std::optional<Entry> findEntry(QByteArrayView file, bool icon, int key)
{
    quint32 count = 0;
    if (file.size() < qsizetype(sizeof count))
        return std::nullopt;
    std::memcpy(&count, file.data(), sizeof count);
    if (count > (file.size() - sizeof count) / sizeof(Entry))
        return std::nullopt;
    for (quint32 i = 0; i < count; ++i) {
        Entry entry;
        std::memcpy(&entry, file.data() + sizeof count + i * sizeof(Entry), sizeof entry);
        if ((entry.content == Content::iconPixels) == icon && entry.key == key)
            return entry;
    }
    return std::nullopt;
}

QImage imageIn(QByteArrayView file, bool icon, int key)
{
    const std::optional<Entry> entry = findEntry(file, icon, key);
    if (!entry || qint64(entry->offset) + entry->length > file.size())
        return {};
    const char* data = file.data() + entry->offset;
    if (entry->content == Content::png)
        return QImage::fromData(QByteArrayView(data, entry->length), "PNG")
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (entry->content != Content::pixels && entry->content != Content::iconPixels)
        return {};
    if (entry->width == 0 || entry->width > largestSide || entry->height == 0 || entry->height > largestSide)
        return {};
    const int width = int(entry->width), height = int(entry->height);
    const qsizetype row = 4 * qsizetype(width);
    if (row * height != entry->length)
        return {};
    // Read-only pixels: whatever paints into the picture paints into a copy Qt makes then.
    // QImage reads whole pixels, so a file that lies unaligned is read through a copy.
    if (reinterpret_cast<quintptr>(data) % alignof(quint32) == 0)
        return QImage(reinterpret_cast<const uchar*>(data), width, height, row,
                      QImage::Format_ARGB32_Premultiplied);
    QImage copy(width, height, QImage::Format_ARGB32_Premultiplied);
    if (!copy.isNull())
        std::memcpy(copy.bits(), data, entry->length);
    return copy;
}

QImage draw(int number)
{
    if (QImage stored = pictureIn(storedPictureFile(), number); !stored.isNull())
        return stored;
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
    for (int side : windowIconSides) {
        QImage stored = iconIn(storedPictureFile(), side);
        windowIcon.addPixmap(QPixmap::fromImage(stored.isNull() ? programIcon(side) : std::move(stored)));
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
    platform::setBitmapArt({sizeOf, draw, icon, pointer, storedPictureFile()});
}

QImage pictureIn(QByteArrayView file, int number)
{
    return imageIn(file, false, number);
}

QImage iconIn(QByteArrayView file, int side)
{
    return imageIn(file, true, side);
}

QByteArrayView storedPictureFile()
{
    if (&tours_built_pictures_size == nullptr)
        return {};
    return QByteArrayView(tours_built_pictures, qsizetype(tours_built_pictures_size));
}

std::map<int, QImage> builtPictures()
{
    std::map<int, bool> built;
    std::map<int, QImage> pictures;
    // A variant is built when the bitmap it derives from is (that one may already be in the
    // store, drawn without touching the deck).
    auto visit = [&](auto& self, const Recipe& r) -> bool {
        if (auto known = built.find(r.number); known != built.end())
            return known->second;
        const bool baseBuilt = r.base != 0 && recipeFor(r.base) && self(self, *recipeFor(r.base));
        const int before = deckDrawings();
        QImage image = r.make(r);
        const bool build = baseBuilt || inFrame(r) || deckDrawings() != before;
        built[r.number] = build;
        if (build)
            pictures[r.number] = image;
        return build;
    };
    for (const auto& [number, recipe] : recipes())
        visit(visit, *recipe);
    return pictures;
}

QByteArray builtPictureFile()
{
    std::vector<std::tuple<Content, int, QImage>> items;
    for (const auto& [number, image] : builtPictures())
        items.emplace_back(inFrame(*recipeFor(number)) ? Content::pixels : Content::png, number, image);
    for (int side : windowIconSides)
        items.emplace_back(Content::iconPixels, side, programIcon(side));

    const quint32 count = quint32(items.size());
    QByteArray file(sizeof count + count * sizeof(Entry), '\0');
    std::memcpy(file.data(), &count, sizeof count);
    for (quint32 i = 0; i < count; ++i) {
        const auto& [content, key, image] = items[i];
        file.append((entryAlignment - file.size() % entryAlignment) % entryAlignment, '\0');
        Entry entry{content, key, quint32(image.width()), quint32(image.height()), quint32(file.size()), 0};
        if (content == Content::png) {
            QBuffer png(&file);
            png.open(QIODevice::WriteOnly | QIODevice::Append);
            image.save(&png, "PNG");
        } else {
            const QImage painted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            Q_ASSERT(painted.bytesPerLine() == 4 * painted.width());
            file.append(reinterpret_cast<const char*>(painted.constBits()), painted.sizeInBytes());
        }
        entry.length = quint32(file.size() - entry.offset);
        std::memcpy(file.data() + sizeof count + i * sizeof(Entry), &entry, sizeof entry);
    }
    return file;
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
