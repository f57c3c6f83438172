#pragma once
// The miscellaneous window's trick timer and page keys. Each tick of Timer1 runs the one
// row whose trick and screen are shown (code and exact caption), which calls that trick's
// step; Pause and Enter stop and restart the timer for the animated tricks, and the
// tricks played with keys get the keys pressed on their trick screen.
#include <QString>
#include <vector>

namespace misc {

class Form2;

// Original key codes.
constexpr int touchePause = 19;
constexpr int toucheEntree = 13;

struct LigneTic {
    int tour = 0;
    QString legende;             // the screen's exact caption
    bool pageSecrete = false;    // the row of a text page (N°40's secret page 2/5)
};

// The rows in the order they are tried; the captions exclude each other.
const std::vector<LigneTic>& lignesTic();
// The tricks whose code alone lets Pause and Enter stop and restart the timer.
const std::vector<int>& toursClavierMinuterie();
// The tricks whose trick screen takes the keys pressed on the page.
const std::vector<int>& toursAuClavier();

// The row a tick runs on the window as it stands, if any.
const LigneTic* ligneTic(const Form2& fenetre);

void installerMinuterie(Form2& fenetre);

} // namespace misc
