#pragma once
// The recorded-instructions button boutonson1 ("Magnéto"): its faces under the pointer, and
// the recorded sequence that leads a spectator over a 3 x 3 grid of cards or tiles, one
// printed screen and one voice per press, on the picture beside the page. Each window's
// trick gives its own panel, ink, voices and the card that is left.
#include <QColor>
#include <QPoint>
#include <QString>
#include <array>

namespace app {

class FenetreTour;

// Faces by page style: normal 118 on a white screen ("BC"), 120 on a black one ("NO");
// lit 119 and 121. Under another style the button keeps its face.
void showMagnetoNormal(FenetreTour& window);
void showMagnetoLit(FenetreTour& window);

// The button's hover (status "Magnéto", lit face) and release (normal face), whatever the
// trick and the sound.
void installMagnetoFaces(FenetreTour& window);

struct MagnetoSequence {
    int panel = 0;            // the picture under the printed screens
    QColor ink;               // the screens' ordinary ink
    QString voice;            // the voices' common start: voice + "00.wav" speaks the rules
    const char* lastCard = ""; // the conclusion's green line: the card that is left
};

// The start's part: the panel inviting the spectator to press the button at (325, 10) of
// the page, and the button under the grid, shown and enabled only while the sound is on
// (without sound the instructions cannot be heard).
void showMagnetoInvitation(FenetreTour& window, const MagnetoSequence& sequence);

// Makes the button's press (its MouseDown, whatever the mouse button) trick N°number's
// next instruction. A quick second left press is a double click there, which moves no
// further: a spectator who double-clicks the icon out of habit skips no instruction.
void addMagnetoButton(FenetreTour& window, int number, const MagnetoSequence& sequence);

// One press of the button: the next screen and its voice; nothing while the sound is off.
// compteurdejeu holds the step ("0", then "01" to "08"), compteur1 the parity letter of
// the spectator's starting place ("I" odd, "P" even, "0" none yet).
void nextInstruction(FenetreTour& window, const MagnetoSequence& sequence);

// The grid the spectator moves over: nine 71 x 96 pictures of the window's court-card
// images, three rows of three from (20, 20), 91 pixels apart across and 116 down.
struct MagnetoPlace {
    const char* image;
    QPoint corner;
};
const std::array<MagnetoPlace, 9>& magnetoGrid();
// The place of the image in the grid, row by row from 0; -1 when it is not in it.
int magnetoPlaceOf(const QString& image);

// A left press on place k: a yellow frame around it and none around the others, the click
// sound, and before the first instruction the parity letter of the place in compteur1.
void placeSpectator(FenetreTour& window, int k);
// After a right press or a double click has changed the picture of place k: its frame
// erased, the click sound.
void leavePlace(FenetreTour& window, int k);

} // namespace app
