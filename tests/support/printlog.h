#pragma once
// Reading the text a surface shows from its print log: which text, where its line starts,
// in which font and colour. A test that checks a screen's text this way does not redraw
// the text through the surface it tests, so a wrong text or a wrong place shows.
#include "platform/surface.h"
#include <QColor>
#include <QString>
#include <gtest/gtest.h>
#include <climits>
#include <iosfwd>
#include <optional>
#include <vector>

namespace testsupport {

struct Printed {
    int x;
    int y;            // the top of the text line
    QString text;
    QString font;
    double size;
    QColor colour;
    bool operator==(const Printed& o) const
    {
        return x == o.x && y == o.y && text == o.text && font == o.font && size == o.size
            && colour.rgba() == o.colour.rgba();
    }
};
void PrintTo(const Printed& printed, std::ostream* out);

// The text printed last on the surface, as it shows; none when its log is empty.
std::optional<Printed> lastPrinted(const platform::Surface& surface);

// The surface shows this text: its log holds it, at its place in its font and colour, and
// some of its glyphs' pixels still show in that colour (nothing drawn since hides it all).
::testing::AssertionResult showsText(const platform::Surface& surface, const Printed& expected);
// The box of that text's line as printed; a null rectangle when it is not printed.
QRect printedBox(const platform::Surface& surface, const Printed& expected);

// The pixels a text's glyphs cover when its line starts at `at` in this font (a surface's
// drawingFont()): blanks at either end cover nothing, and a glyph's ink may stand a little
// left of its advance. A null rectangle for a blank text.
QRect inkBox(const QFont& font, QPoint at, const QString& text);
// The same for a text of a surface's print log, in the font it was printed in.
QRect inkBox(const platform::Surface::PrintedText& printed);

// Whether a person can read this text of the surface's print log: not blank, and not in the
// back colour on a surface without a picture.
bool readable(const platform::Surface& surface, const platform::Surface::PrintedText& text);

// The texts a person can read on the surface whose line starts in the rows [top, bottom),
// top to bottom then left to right: blank texts left out, and texts in the back colour on
// a surface without a picture.
std::vector<Printed> printedIn(const platform::Surface& surface, int top, int bottom);
inline std::vector<Printed> printedOn(const platform::Surface& surface) { return printedIn(surface, INT_MIN, INT_MAX); }

// The rows [top, bottom) of the surface show these texts (those of them whose line starts
// there) and nothing else: its print log holds exactly them there, and every pixel of
// those rows outside the lines printed is as the surface shows it bare (its back colour
// and its picture, or the picture given): nothing else is drawn.
::testing::AssertionResult showsOnly(const platform::Surface& surface, int top, int bottom,
                                     std::vector<Printed> expected, const QImage& under = {});

// A block of lines as a screen prints it from (x, y), each line moved to its column first
// (columns of the font's average character width, 1-based; 0: no column), one line of the
// font's height apart; an empty text is a blank line.
struct LineOfText {
    int column;
    QString text;
    QColor colour = {};   // none: the block's
};
std::vector<Printed> linesAt(int x, int y, const QString& font, double size, bool bold, const QColor& colour,
                             const std::vector<LineOfText>& lines);
// A text printed at (x, y) as the lines a person reads: each line break starts a line at the
// left edge, one line of the font's height lower.
std::vector<Printed> textAt(int x, int y, const QString& text, const QString& font, double size, bool bold,
                            const QColor& colour);

} // namespace testsupport
