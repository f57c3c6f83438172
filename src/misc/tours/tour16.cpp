// N°16 "Le cadran magique": a red dial of twelve letters around a yellow disc, in which
// the timer paints random art.
#include "misc/letterdial.h"

namespace misc {

namespace {

const QColor rouge(255, 0, 0);

const LetterDial cadran = {
    {"M", "E", "U", "H", "S", "P", "I", "A", "C", "R", "O", "G"},
    rouge,
    {{QLine(300, 60, 300, 380), QLine(140, 220, 460, 220), QLine(378, 82, 218, 359),
      QLine(161, 302, 439, 140), QLine(220, 82, 380, 359), QLine(161, 140, 437, 302)}},
    QColor(255, 255, 0),
    rouge,
    20,
};

} // namespace

void installerTour16(Form2& fenetre) { installLetterDialTrick(fenetre, 16, cadran); }

} // namespace misc
