#pragma once
// The page's mouse input on the miscellaneous window. A press of the left or right button
// first hands the click point over in the window's current position; a trick that plays
// page clicks registers each one from its installer (addPageClick): the button, the
// screen, the page's drawing state it prepares, and its reaction. A pointer move keeps the
// position, empties the status line, puts the lit buttons back and sets the page's
// pointer.
#include <QColor>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

namespace misc {

class Form2;

// The drawing state a click gives the page before its reaction; what is unset stays.
struct DrawingState {
    std::optional<int> fillStyle;          // 0 solid, 1 transparent
    std::optional<QColor> fillColor;
    std::optional<QColor> foreColor;
    std::optional<int> drawWidth;
};

// A page click a trick plays.
struct PageClick {
    int button = 1;                        // 1 left, 2 right
    QString caption;                       // the screen's caption; empty: the trick's start screen
    DrawingState state;
};

// Trick N°number reacts to a press of click.button on the page of that screen, never on one
// of its text pages: the page's drawing state is set to click.state, then reaction runs, with
// the click point in CurrentX/CurrentY. It runs after the trick's own page hook.
void addPageClick(Form2& window, int number, PageClick click, std::function<void()> reaction);

// The page's MouseDown and MouseMove, around what the frame already does with them.
void installPageInput(Form2& window);

// Whether the rectangle strictly contains the point (a border belongs to no region).
bool strictlyInside(const QRect& zone, float x, float y);

} // namespace misc
