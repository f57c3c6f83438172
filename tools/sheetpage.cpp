#include "sheetpage.h"
#include "platform/bitmaps.h"
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <map>

namespace {

using app::pages::PageItem;
using app::pages::PrintedBlock;
using PrintedText = platform::Surface::PrintedText;

bool isDrawing(const PageItem& item)
{
    return std::holds_alternative<app::pages::CardPlacement>(item) || std::holds_alternative<app::pages::DrawLine>(item)
           || std::holds_alternative<app::pages::DrawBox>(item) || std::holds_alternative<app::pages::DrawCircle>(item)
           || std::holds_alternative<app::pages::DrawSetting>(item) || std::holds_alternative<app::pages::Figure>(item)
           || std::holds_alternative<app::pages::PositionedText>(item);
}

// The letters of the texts a page printed, printed again alone on a blank page as the page
// printed them.
class Letters {
public:
    Letters(const ShownPage& shown, const std::vector<const PrintedText*>& texts)
    {
        platform::Surface blank;
        blank.resize(shown.image.size());
        blank.setBackColor(Qt::white);
        blank.setForeColor(Qt::black);
        for (const PrintedText* text : texts) {
            blank.setFontName(text->fontName);
            blank.setFontSize(text->fontSize);
            blank.setFontBold(text->bold);
            blank.setFontItalic(text->italic);
            blank.setFontUnderline(text->underline);
            blank.setCurrent(text->at.x(), text->at.y());
            blank.printInline(text->text);
        }
        const QImage printed = blank.snapshot().convertToFormat(QImage::Format_RGB32);
        ink_ = QImage(printed.size(), QImage::Format_Grayscale8);
        ink_.fill(0);
        // A pixel's neighbours too: the letters' edges blend into what lies under them.
        for (int y = 0; y < printed.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(printed.constScanLine(y));
            for (int x = 0; x < printed.width(); ++x)
                if ((row[x] & 0xffffff) != 0xffffff)
                    for (int v = std::max(0, y - 1); v <= std::min(printed.height() - 1, y + 1); ++v)
                        std::fill(ink_.scanLine(v) + std::max(0, x - 1), ink_.scanLine(v) + std::min(printed.width(), x + 2),
                                  uchar(1));
        }
    }

    bool at(int x, int y) const { return ink_.constScanLine(y)[x] != 0; }

    // Where a text's letters stand: its box without the blanks around them.
    QRect of(const PrintedText& text) const
    {
        const QRect box = text.box.adjusted(-4, 0, 4, 0).intersected(ink_.rect());
        QRect found;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (at(x, y))
                    found |= QRect(x, y, 1, 1);
        return found;
    }

private:
    QImage ink_;
};

// What each item of the page printed: its text lines and its texts set at a point, found
// in what the page printed, in order.
std::vector<const PrintedText*> printedBy(const app::pages::Page& page, const ShownPage& shown)
{
    std::vector<const PrintedText*> printed(page.items.size(), nullptr);
    std::size_t next = 0;
    // The heading is printed first, twice (its shadow).
    while (next < shown.texts.size() && shown.texts[next].text == shown.heading)
        ++next;
    for (std::size_t i = 0; i < page.items.size(); ++i) {
        if (const auto* line = std::get_if<app::pages::TextLine>(&page.items[i]); line && !line->text.trimmed().isEmpty()) {
            for (std::size_t t = next; t < shown.texts.size(); ++t)
                if (shown.texts[t].text == line->text) {
                    printed[i] = &shown.texts[t];
                    next = t + 1;
                    break;
                }
        } else if (const auto* text = std::get_if<app::pages::PositionedText>(&page.items[i])) {
            for (const PrintedText& candidate : shown.texts)
                if (candidate.text == text->text && candidate.at == QPoint(text->x, text->y))
                    printed[i] = &candidate;
        }
    }
    return printed;
}

// What the page's drawings cover: areas, top first, and the page's colour around them.
struct Drawings {
    std::vector<QRect> areas;
    QRgb background = 0xffffff;
};

// The drawings are the pixels that are neither background nor the letters of the page's
// heading and lines, in bands (a band ends where a line's height of page stays clear), each
// widened to the texts it touches (places: where the letters of the lines and texts stand).
Drawings drawnAreas(const ShownPage& shown, const Letters& letters, const std::vector<QRect>& places)
{
    const QImage image = shown.image.convertToFormat(QImage::Format_RGB32);
    Drawings drawn;
    // The page's colour as it shows: the commonest.
    std::map<QRgb, int> colours;
    for (int y = 0; y < image.height(); y += 4) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 4)
            ++colours[row[x] & 0xffffff];
    }
    if (!colours.empty())
        drawn.background = std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    // The heading, across the top of the page.
    int top = 0;
    for (const PrintedText& text : shown.texts)
        if (text.text == shown.heading)
            top = std::max(top, text.box.bottom() + 1);
    // The page's edge may carry its border.
    constexpr int edge = 2;
    QImage ink(image.size(), QImage::Format_Grayscale8);
    ink.fill(0);
    std::vector<QRect>& areas = drawn.areas;
    QRect band;
    int clearRows = 0;
    const int clearance = QFontMetrics(platform::screenFont(QStringLiteral("Times New Roman"), 16)).height();
    for (int y = std::max(edge, top); y < image.height() - edge; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* inkRow = ink.scanLine(y);
        int left = -1, right = -1;
        for (int x = edge; x < image.width() - edge; ++x)
            if ((row[x] & 0xffffff) != drawn.background && !letters.at(x, y)) {
                inkRow[x] = 1;
                if (left < 0)
                    left = x;
                right = x;
            }
        if (left >= 0) {
            band = band.united(QRect(left, y, right - left + 1, 1));
            clearRows = 0;
        } else if (!band.isNull() && ++clearRows >= clearance) {
            areas.push_back(band);
            band = QRect();
        }
    }
    if (!band.isNull())
        areas.push_back(band);
    // A line drawn across on its own, as under a word to stress it, only underlines.
    constexpr int rule = 3;
    areas.erase(std::remove_if(areas.begin(), areas.end(), [](const QRect& area) { return area.height() <= rule; }),
                areas.end());
    // A text touches a drawing where the drawing's pixels reach its letters.
    const auto touches = [&ink](const QRect& area, const QRect& text) {
        const QRect near = text.adjusted(-2, -2, 2, 2).intersected(area);
        for (int y = near.top(); y <= near.bottom(); ++y)
            for (int x = near.left(); x <= near.right(); ++x)
                if (ink.constScanLine(y)[x])
                    return true;
        return false;
    };
    // Texts a drawing touches are part of it; areas that then meet are one.
    for (bool grown = true; grown;) {
        grown = false;
        for (QRect& area : areas)
            for (const QRect& text : places)
                if (!text.isNull() && area.intersects(text) && !area.contains(text) && touches(area, text)) {
                    area = area.united(text);
                    grown = true;
                }
        for (std::size_t a = 0; a < areas.size(); ++a)
            for (std::size_t b = a + 1; b < areas.size(); ++b)
                if (areas[a].intersects(areas[b])) {
                    areas[a] = areas[a].united(areas[b]);
                    areas.erase(areas.begin() + std::ptrdiff_t(b));
                    grown = true;
                    break;
                }
    }
    std::sort(areas.begin(), areas.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    return drawn;
}

// Where a page's picture shows.
QRect pictureRect(const app::pages::Picture& picture)
{
    QSize size = platform::bitmap(picture.bitmap).size();
    if (picture.size)
        size = size.boundedTo(*picture.size);
    return {picture.dx, picture.dy, size.width(), size.height()};
}

// The picture as the picture box shows it, when the box holds it (the box holds a page's one
// picture, alone on the page): a trick may draw on it, as N°71 names its zones. Null otherwise.
QImage inPictureBox(const app::pages::Picture& picture, const std::optional<ShownPage>& shown, bool alone)
{
    return alone && shown && shown->pictureBox.size() == pictureRect(picture).size() ? shown->pictureBox : QImage();
}

} // namespace

bool drawsOnPage(const app::pages::Page& page)
{
    return std::any_of(page.items.begin(), page.items.end(), isDrawing);
}

std::vector<SheetBlock> sheetBlocks(const app::pages::Page& page, int column, const std::optional<ShownPage>& shown)
{
    std::vector<SheetBlock> sheet;
    if (!shown) {
        for (const PrintedBlock& block : app::pages::printedBlocks(page, column))
            sheet.push_back({block, {}});
        return sheet;
    }
    const std::vector<const PrintedText*> printed = printedBy(page, *shown);
    std::vector<QRect> places(page.items.size());
    Drawings drawn;
    if (drawsOnPage(page)) {
        std::vector<const PrintedText*> lines;
        for (const PrintedText& text : shown->texts)
            if (text.text == shown->heading)
                lines.push_back(&text);
        for (std::size_t i = 0; i < page.items.size(); ++i)
            if (printed[i] && std::holds_alternative<app::pages::TextLine>(page.items[i]))
                lines.push_back(printed[i]);
        std::vector<const PrintedText*> all;
        std::copy_if(printed.begin(), printed.end(), std::back_inserter(all), [](const PrintedText* text) { return text; });
        const Letters letters(*shown, all);
        for (std::size_t i = 0; i < page.items.size(); ++i)
            if (printed[i])
                places[i] = letters.of(*printed[i]);
        drawn = drawnAreas(*shown, Letters(*shown, lines), places);
    } else {
        for (std::size_t i = 0; i < page.items.size(); ++i)
            if (printed[i])
                places[i] = printed[i]->box;
    }

    const auto pictureCount = std::count_if(page.items.begin(), page.items.end(), [](const PageItem& item) {
        return std::holds_alternative<app::pages::Picture>(item);
    });
    std::vector<QRect>& areas = drawn.areas;
    // Labels set at a point beside a picture name its parts ("Zone de clic du nombre forcé"
    // level with the icon's gold band): the picture and they print as one picture of the
    // page, each label where it stands.
    std::vector<bool> labelled(page.items.size(), false);
    for (std::size_t p = 0; p < page.items.size(); ++p) {
        const auto* picture = std::get_if<app::pages::Picture>(&page.items[p]);
        if (!picture)
            continue;
        const QRect box = pictureRect(*picture);
        for (QRect& area : areas) {
            // Level with it, or just over or under it.
            constexpr int near = 8;
            bool holdsLabel = false;
            for (std::size_t i = 0; i < page.items.size(); ++i)
                holdsLabel |= std::holds_alternative<app::pages::PositionedText>(page.items[i]) && area.intersects(places[i]);
            if (holdsLabel && area.top() <= box.bottom() + near && area.bottom() >= box.top() - near) {
                area |= box;
                labelled[p] = true;
            }
        }
    }
    QImage withPictures = shown ? shown->image : QImage();
    if (std::find(labelled.begin(), labelled.end(), true) != labelled.end()) {
        QPainter painter(&withPictures);
        for (std::size_t p = 0; p < page.items.size(); ++p)
            if (labelled[p]) {
                const auto& picture = std::get<app::pages::Picture>(page.items[p]);
                const QRect box = pictureRect(picture);
                QImage image = inPictureBox(picture, shown, pictureCount == 1);
                // A picture box given a size shows the picture's top-left part that fits in it.
                if (image.isNull())
                    image = platform::bitmap(picture.bitmap).copy(QRect(QPoint(), box.size()));
                painter.drawImage(box.topLeft(), image);
            }
    }

    // The page without its drawings, and without the lines they stand over but for the rows
    // of a table: the picture shows where they stand, the text keeps what they say.
    const auto withoutLines = [&page, &areas, &places, &labelled](const std::vector<bool>& keep) {
        std::pair<app::pages::Page, std::vector<std::size_t>> out{page, {}};   // and the page's item each item is
        out.first.items.clear();
        for (std::size_t i = 0; i < page.items.size(); ++i) {
            const bool covered = std::holds_alternative<app::pages::TextLine>(page.items[i])
                                 && std::any_of(areas.begin(), areas.end(),
                                                [&](const QRect& area) { return area.contains(places[i]); });
            if (isDrawing(page.items[i]) || labelled[i] || (covered && !keep[i]))
                continue;
            out.first.items.push_back(page.items[i]);
            out.second.push_back(i);
        }
        return out;
    };
    std::vector<bool> tableRows(page.items.size(), false);
    if (!areas.empty()) {
        const auto [lines, of] = withoutLines(std::vector<bool>(page.items.size(), true));
        const std::vector<PrintedBlock> blocks = app::pages::printedBlocks(lines, column);
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            if (blocks[b].kind != PrintedBlock::Kind::Table)
                continue;
            QRect table;
            for (std::size_t j = blocks[b].item; j < (b + 1 < blocks.size() ? blocks[b + 1].item : of.size()); ++j) {
                tableRows[of[j]] = true;
                table |= places[of[j]];
            }
            // A drawing over some rows of a table shows the whole table.
            for (QRect& area : areas)
                if (area.intersects(table))
                    area |= table;
        }
        std::sort(areas.begin(), areas.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
        for (std::size_t a = 0; a + 1 < areas.size();)
            if (areas[a].intersects(areas[a + 1])) {
                areas[a] |= areas[a + 1];
                areas.erase(areas.begin() + std::ptrdiff_t(a) + 1);
            } else {
                ++a;
            }
    }
    const auto [text, from] = withoutLines(tableRows);

    // Where each block of text ends on the page: the bottom of its last line that shows
    // (or of the lines before it).
    struct Placed {
        SheetBlock block;
        int y;         // a text's bottom, a picture's top
        int top = 0;   // a text's top
    };
    std::vector<Placed> words, pictures;
    // Text that ends on a colon announces what shows beside it or under it ("Le pointeur :").
    const auto announces = [](const Placed& word) {
        const QStringList& lines = word.block.block.lines;
        return word.block.drawing.isNull() && word.block.block.kind != PrintedBlock::Kind::Picture && !lines.isEmpty()
               && lines.back().trimmed().endsWith(QLatin1Char(':'));
    };
    const std::vector<PrintedBlock> blocks = app::pages::printedBlocks(text, column);
    int bottom = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const PrintedBlock& block = blocks[b];
        if (block.kind == PrintedBlock::Kind::Picture) {
            // A picture beside text keeps the page's order; one between paragraphs goes
            // where it shows.
            const QRect box = pictureRect(block.picture);
            const QImage drawing = inPictureBox(block.picture, shown, pictureCount == 1);
            const bool besideText = std::any_of(from.begin(), from.end(), [&](std::size_t i) {
                return !places[i].isNull() && places[i].top() < box.bottom() && places[i].bottom() > box.top();
            });
            // Right after the line that announces it, it stays there.
            const auto announcing = [&](const Placed& word) { return announces(word) && word.top < box.bottom(); };
            if (!words.empty() && announcing(words.back())) {
                words.push_back({{block, drawing}, bottom, bottom});
                continue;
            }
            if (!besideText) {
                pictures.push_back({{block, drawing}, box.top()});
                continue;
            }
            // Beside the line that announces it ("Le pointeur :"), it comes after that line.
            const auto announced = std::find_if(words.rbegin(), words.rend(), [&](const Placed& word) {
                return announcing(word) && word.y > box.top();
            });
            words.insert(announced == words.rend() ? words.end() : announced.base(), {{block, drawing}, bottom, bottom});
            continue;
        }
        int top = -1;
        for (std::size_t j = block.item; j < (b + 1 < blocks.size() ? blocks[b + 1].item : from.size()); ++j)
            if (const QRect& place = places[from[j]]; !place.isNull()) {
                if (top < 0)
                    top = place.top();
                bottom = std::max(bottom, place.bottom());
            }
        words.push_back({{block, {}}, bottom, top < 0 ? bottom : top});
    }
    for (const QRect& area : areas) {
        PrintedBlock block;
        block.kind = PrintedBlock::Kind::Picture;
        constexpr int margin = 4;
        const QRect frame = area.adjusted(-margin, -margin, margin, margin).intersected(withPictures.rect());
        QImage picture = withPictures.copy(frame);
        // The heading and the lines beside the drawing print as text, not as pieces of the
        // picture.
        QPainter painter(&picture);
        const QColor background = QColor::fromRgb(drawn.background);
        for (const PrintedText& text : shown->texts)
            if (text.text == shown->heading)
                painter.fillRect(text.box.adjusted(-2, -2, 2, 2).translated(-frame.topLeft()), background);
        for (std::size_t i = 0; i < page.items.size(); ++i)
            if (std::holds_alternative<app::pages::TextLine>(page.items[i]) && frame.intersects(places[i])
                && !area.contains(places[i]))
                painter.fillRect(places[i].translated(-frame.topLeft()), background);
        painter.end();
        pictures.push_back({{block, picture}, area.top()});
    }
    std::stable_sort(pictures.begin(), pictures.end(), [](const Placed& a, const Placed& b) { return a.y < b.y; });

    // A picture goes before the first block that reaches below its top: after the text
    // above it, before the text beside it. Not before text that announces it beside it (N°40's
    // medallion where "les villes y défilent ainsi :"), nor before a paragraph whose last
    // line it only grazes (the medallion under "que le tour dessine.").
    const auto goesBefore = [&announces](const Placed& picture, const Placed& block) {
        constexpr int graze = 8;   // page pixels, a third of a line of the page's text
        return picture.y < block.y - graze && !(announces(block) && block.top <= picture.y);
    };
    auto picture = pictures.begin();
    for (const Placed& block : words) {
        for (; picture != pictures.end() && goesBefore(*picture, block); ++picture)
            sheet.push_back(picture->block);
        sheet.push_back(block.block);
    }
    for (; picture != pictures.end(); ++picture)
        sheet.push_back(picture->block);
    return sheet;
}
