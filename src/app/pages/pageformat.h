#pragma once
// The parsed form of one trick's text pages: its effect pages, secret pages and
// bibliography page, each an ordered list of items. The texts live in data files (one per
// trick); this is what the parser makes of them and what the page engine draws.
#include <QColor>
#include <QSize>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace app::pages {

enum class PageKind { Effect, Secret, Bibliography };

// A line printed at the current column, under the previous one. A blank line is printed
// the same way; its text is empty or one to three blanks.
struct TextLine {
    QString text;
    bool blank = false;
};

// The column of the lines that follow (1-based, in average character widths).
struct ColumnChange {
    int column = 1;
};

// Only the attributes given change; the others stay as they are.
struct FontChange {
    std::optional<QString> name;
    std::optional<double> size;
    std::optional<QColor> colour;
    std::optional<bool> underline;
    std::optional<bool> italic;
};

// A text printed at a point of the page, in the current font.
struct PositionedText {
    int x = 0;
    int y = 0;
    QString text;
};

// The page's one picture beside the text: a bitmap shown in the picture box, whose
// top-left corner stands at the page's top-left corner plus (dx, dy). Without a size the
// box takes the bitmap's size.
struct Picture {
    int bitmap = 0;
    int dx = 0;
    int dy = 0;
    std::optional<QSize> size;
};

// A card image laid on the page, in page pixels.
struct CardPlacement {
    enum class Face { Own, Back, Bitmap };
    QString card;              // card image name: cardqh, card10c, ...
    int x = 0;
    int y = 0;
    Face face = Face::Own;
    int bitmap = 0;            // with Face::Bitmap
    // How a bitmap face fills the image: as the page reset leaves the image (stretched on
    // most cards, the image taking the picture's size on the three sevens), at the
    // bitmap's own size (stretch off while it is set, on again after), or stretched to
    // the image's box.
    enum class Fit { AsReset, Natural, Stretched };
    Fit fit = Fit::AsReset;
    bool front = false;        // brought to the front once placed
};

struct DrawLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::optional<QColor> colour;   // the fore colour when not given
};

// Outline in the colour, inside by fill style and fill colour; or, filled, the "BF" form.
struct DrawBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::optional<QColor> colour;
    bool filled = false;
};

// An ellipse when the aspect (height / width) is not 1: the radius is the horizontal one.
struct DrawCircle {
    int cx = 0, cy = 0, radius = 0;
    std::optional<QColor> colour;
    double aspect = 1.0;
};

// Drawing state that later drawings use: line width, line style, fill style, fill colour.
struct DrawSetting {
    enum class Which { Width, Style, FillStyle, FillColour };
    Which which = Which::Width;
    int value = 0;
    QColor colour;
};

// A figure computed in code (a clock dial, a table built by a rule), drawn by name.
struct Figure {
    QString name;
};

using PageItem = std::variant<TextLine, ColumnChange, FontChange, PositionedText, Picture,
                              CardPlacement, DrawLine, DrawBox, DrawCircle, DrawSetting, Figure>;

struct Page {
    PageKind kind = PageKind::Effect;
    int number = 1;                    // k; 1 for the bibliography page
    // Overrides of what the page's place gives.
    std::optional<QString> caption;
    std::optional<QString> style;
    std::optional<QString> heading;
    std::vector<PageItem> items;
    int sourceLine = 0;                // where the page starts in its file
};

struct TrickPages {
    QString source;                    // file the pages were read from
    int trick = 0;                     // N°
    QString title;                     // title inside every caption of the trick
    int effectPages = 1;
    int secretPages = 0;
    std::vector<Page> pages;

    const Page* find(PageKind kind, int number) const;
    int countOf(PageKind kind) const;  // effectPages, secretPages, or 0/1 for the bibliography
};

} // namespace app::pages
