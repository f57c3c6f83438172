#include "support/pagelayout.h"
#include "support/pageedge.h"
#include "support/printlog.h"
#include "platform/bitmaps.h"
#include "platform/surface.h"
#include <QStringList>
#include <variant>

using namespace app::pages;

namespace testsupport {

namespace {

constexpr int kPageWidth = 626;
constexpr int kPageHeight = 430;

// The ink of each blank-separated word of a text whose line starts at (x, y).
std::vector<QRect> wordBoxes(const platform::Surface& surface, int x, int y, const QString& text)
{
    std::vector<QRect> words;
    int start = 0;
    while (start < text.size()) {
        while (start < text.size() && text[start] == QLatin1Char(' '))
            ++start;
        int end = start;
        while (end < text.size() && text[end] != QLatin1Char(' '))
            ++end;
        if (end > start)
            words.push_back(inkBox(surface.drawingFont(), QPoint(x + surface.textWidth(text.left(start)), y),
                                   text.mid(start, end - start)));
        start = end;
    }
    return words;
}

QSize sizeOfBitmap(int bitmap)
{
    return platform::bitmapSize(bitmap);
}

} // namespace

QRect pictureBox(const Picture& picture)
{
    return QRect(QPoint(picture.dx, picture.dy), picture.size.value_or(sizeOfBitmap(picture.bitmap)));
}

PageLayout layoutOf(const Page& page, const QString& heading, int column)
{
    PageLayout layout;
    platform::Surface surface;
    surface.resize(kPageWidth, kPageHeight);
    surface.setFontBold(true);
    surface.setFontName(QStringLiteral("Courier New"));
    surface.setFontSize(18);
    surface.setCurrent(133, 10);
    surface.print(heading);
    surface.setCurrent(132, 9);
    surface.print(heading);
    surface.setFontName(QStringLiteral("Times New Roman"));
    surface.setFontSize(16);

    int lineWidth = 1;
    for (const PageItem& item : page.items) {
        if (const auto* line = std::get_if<TextLine>(&item)) {
            surface.tab(column);
            const QRect box = inkBox(surface.drawingFont(), QPoint(surface.currentX(), surface.currentY()), line->text);
            if (!box.isNull())
                layout.texts.push_back({line->text, box,
                                        wordBoxes(surface, surface.currentX(), surface.currentY(), line->text)});
            surface.print(line->text);
        } else if (const auto* change = std::get_if<ColumnChange>(&item)) {
            column = change->column;
        } else if (const auto* font = std::get_if<FontChange>(&item)) {
            if (font->name) surface.setFontName(*font->name);
            if (font->size) surface.setFontSize(*font->size);
            if (font->italic) surface.setFontItalic(*font->italic);
            if (font->underline) surface.setFontUnderline(*font->underline);
        } else if (const auto* text = std::get_if<PositionedText>(&item)) {
            const QRect box = inkBox(surface.drawingFont(), QPoint(text->x, text->y), text->text);
            if (!box.isNull())
                layout.texts.push_back({text->text, box, wordBoxes(surface, text->x, text->y, text->text)});
            surface.printAt(text->x, text->y, text->text);
        } else if (const auto* picture = std::get_if<Picture>(&item)) {
            layout.obstacles.push_back(pictureBox(*picture));
        } else if (const auto* card = std::get_if<CardPlacement>(&item)) {
            const QSize size = card->face == CardPlacement::Face::Bitmap && card->fit == CardPlacement::Fit::Natural
                                   ? sizeOfBitmap(card->bitmap) : QSize(71, 96);
            layout.obstacles.push_back(QRect(QPoint(card->x, card->y), size));
        } else if (const auto* setting = std::get_if<DrawSetting>(&item)) {
            if (setting->which == DrawSetting::Which::Width)
                lineWidth = setting->value;
        } else if (const auto* box = std::get_if<DrawBox>(&item)) {
            layout.frames.push_back(QRect(QPoint(box->x1, box->y1), QPoint(box->x2, box->y2))
                                        .normalized().adjusted(-lineWidth / 2, -lineWidth / 2,
                                                               lineWidth / 2, lineWidth / 2));
        } else if (const auto* circle = std::get_if<DrawCircle>(&item)) {
            // The radius given is the horizontal one; an ellipse is aspect times as high.
            const int r = circle->radius + lineWidth / 2;
            const int v = int(circle->radius * circle->aspect) + lineWidth / 2;
            layout.frames.push_back(QRect(circle->cx - r, circle->cy - v, 2 * r + 1, 2 * v + 1));
        }
    }
    return layout;
}

QStringList layoutFaults(const PageLayout& layout)
{
    QStringList faults;
    const QRect page(0, 0, kPageWidth, kPageHeight);
    auto describe = [](const QRect& r) {
        return QStringLiteral("(%1, %2)-(%3, %4)").arg(r.left()).arg(r.top())
            .arg(r.left() + r.width()).arg(r.top() + r.height());
    };
    for (const PlacedText& text : layout.texts) {
        if (const QString past = pastThePageEdge(text.text, text.box, page); !past.isEmpty())
            faults << past;
        for (const QRect& obstacle : layout.obstacles)
            if (text.box.intersects(obstacle))
                faults << QStringLiteral("\"%1\" at %2 runs into %3")
                              .arg(text.text, describe(text.box), describe(obstacle));
        for (const QRect& frame : layout.frames)
            for (const QRect& word : text.words)
                if (word.intersects(frame) && !frame.contains(word))
                    faults << QStringLiteral("\"%1\" at %2 crosses the edge of %3")
                                  .arg(text.text, describe(word), describe(frame));
    }
    return faults;
}

} // namespace testsupport
