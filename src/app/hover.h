#pragma once
// Hover feedback of the trick windows' picture-button panels: the button under the
// pointer shows its lit picture and names itself in the status line; moving over the
// surfaces around the buttons puts the normal pictures back, panel by panel. The flag
// Labelallboutons records whether a button was lit ("on") or not ("out").
#include "app/windowstack.h"
#include <QString>

namespace app {

class FenetreTour;

// Wires the pointer moves and presses of the buttons and surfaces of one window.
void installHover(FenetreTour& window);

// The normal picture of the top panel's button that leads to a trick window.
int windowButtonBitmap(WindowId target);

void writeStatus(FenetreTour& window, const QString& text);

// The three restores: each panel's buttons back to their normal pictures.
void restoreLeftPanel(FenetreTour& window);
void restoreTopPanel(FenetreTour& window);
void restoreBottomPanel(FenetreTour& window);

// The frame's part of a pointer move over the page (and over the window itself): the
// status line is emptied and, when a button was lit, all three panels are put back.
void hoverPage(FenetreTour& window);

} // namespace app
