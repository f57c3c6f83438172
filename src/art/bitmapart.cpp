#include "art/bitmapart.h"

#include "art/recipes.h"
#include "platform/bitmaps.h"

#include <QBuffer>
#include <QDataStream>
#include <QHash>
#include <QPainterPath>
#include <QPixmap>
#include <QResource>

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

// The pictures that show cards and the frame's, drawn at build time (tools/built_pictures.cpp):
// parsing the deck would cost the first card page more than all its other pictures, and
// drawing the frame's pictures a sixth of the start. The program's libraries carry them; the
// art library alone, as the tool that draws them, does not.
// The file holds an index (number -> offset and length) followed by the PNG files; they are
// read in place, from the program's own image, and decoded one by one when asked.
struct StoredPictures {
    QByteArray bytes;
    QHash<int, QPair<qint64, qint64>> index;
    qint64 start = 0;
};

const StoredPictures& storedPictures()
{
    static const StoredPictures stored = [] {
        StoredPictures read;
        const QResource file(QStringLiteral(":/art/pictures"));
        if (!file.isValid())
            return read;
        read.bytes = file.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), file.size())
            : file.uncompressedData();
        QDataStream in(read.bytes);
        in >> read.index;
        read.start = in.device()->pos();
        return read;
    }();
    return stored;
}

QImage draw(int number)
{
    if (QImage stored = storedPicture(number); !stored.isNull())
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

QImage storedPicture(int number)
{
    const StoredPictures& stored = storedPictures();
    const auto place = stored.index.constFind(number);
    if (place == stored.index.cend() || stored.start + place->first + place->second > stored.bytes.size())
        return {};
    const QByteArrayView png(stored.bytes.constData() + stored.start + place->first, place->second);
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::map<int, QImage> builtPictures()
{
    const std::span<const Recipe> frame = frameRecipes();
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
        const bool inFrame = &r >= frame.data() && &r < frame.data() + frame.size();
        const bool build = baseBuilt || inFrame || deckDrawings() != before;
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
    QHash<int, QPair<qint64, qint64>> index;
    QBuffer pngs;
    pngs.open(QIODevice::WriteOnly);
    for (const auto& [number, image] : builtPictures()) {
        const qint64 offset = pngs.pos();
        image.save(&pngs, "PNG");
        index.insert(number, {offset, pngs.pos() - offset});
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << index;
    return bytes + pngs.data();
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
