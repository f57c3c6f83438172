#pragma once
// The dial of twelve letters a trick draws, with its own alphabet and colours, and in
// whose middle its timer paints random art.
#include <QColor>
#include <QLine>
#include <QPoint>
#include <array>

namespace platform { class Surface; }

namespace misc {

class Form2;

struct LetterDial {
    std::array<const char*, 12> letters;   // clockwise from the top left of the twelve
    QColor lineColour;                     // the circle and its six lines
    std::array<QLine, 6> diameters;
    QColor discColour;                     // the disc in the middle
    QColor discOutline;
    int ellipseRadius;                     // of the random art's flat ellipse
};

// The centre of the dial, where the random art is painted.
inline constexpr QPoint kDialCentre{300, 220};

// The letters in the page's font and colour, the circle and its diameters, then the
// middle disc; it leaves the fill style solid.
void drawLetterDial(platform::Surface& page, const LetterDial& dial);

// The trick of this dial: its start (the page's focus for Pause and Enter, the dial, the
// timer on at the interval in force) and its tick, random art in the middle.
void installLetterDialTrick(Form2& window, int number, const LetterDial& dial);

} // namespace misc
