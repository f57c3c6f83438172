#pragma once
// The OUI-button scripts of the card tricks told as a series of instruction screens: each
// press of the button (a click, or Enter while it has the focus) rings and prints the next
// instruction screen, a double click or a held Enter counting as one press; the button
// lights up under the pointer. Each trick gives its own script.
#include <QColor>
#include <vector>

namespace cards {

class Cartes;

constexpr QRgb scriptTextColour = qRgb(50, 50, 50);

enum LineEnding { PlainLine, FollowedByDate };

// One line of a screen, at x 10; a colour or size given here holds from this line on.
struct ScriptLine {
    int y;
    const char* text;
    QRgb colour = 0;     // 0: the colour stays
    int fontSize = 0;    // 0: the size stays
    LineEnding ending = PlainLine;
};

struct ScriptStep {
    std::vector<ScriptLine> lines;
    void (*then)(Cartes&) = nullptr;   // what the trick shows after the lines
};

// A script's steps: step k is shown by a press at "instruction k" and leads to
// "instruction k + 1"; the state after the last step has no screen.
struct Script {
    int fontSize;
    std::vector<ScriptStep> steps;
};

// The script of trick N°number, which must outlive the window.
void addOuiScript(Cartes& fenetre, int number, const Script& script);

} // namespace cards
