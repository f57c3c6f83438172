// N°15 "La pendule du sorcier": a dial of twelve letters; the timer paints random art in
// its grey middle while the spectator spells a word around it.
#include "misc/letterdial.h"

namespace misc {

namespace {

const QColor gris(128, 128, 128);   // palette colour 8

const LetterDial cadran = {
    {"Z", "O", "U", "A", "S", "Y", "E", "M", "I", "G", "Q", "T"},
    Qt::black,
    {{QLine(300, 60, 300, 380), QLine(140, 220, 460, 220), QLine(224, 360, 377, 79),
      QLine(163, 304, 437, 137), QLine(210, 87, 390, 353), QLine(157, 148, 443, 292)}},
    gris,
    gris,
    30,
};

} // namespace

void installerTour15(Form2& fenetre) { installLetterDialTrick(fenetre, 15, cadran); }

} // namespace misc
