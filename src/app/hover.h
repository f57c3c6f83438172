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
void installHover(FenetreTour& fenetre);

// The normal picture of the top panel's button that leads to a trick window.
int imageVersFenetre(WindowId cible);

void ecrireStatut(FenetreTour& fenetre, const QString& texte);

// The three restores: each panel's buttons back to their normal pictures.
void restaurerPanneauGauche(FenetreTour& fenetre);
void restaurerPanneauHaut(FenetreTour& fenetre);
void restaurerPanneauBas(FenetreTour& fenetre);

// The frame's part of a pointer move over the page (and over the window itself): the
// status line is emptied and, when a button was lit, all three panels are put back.
void hoverPage(FenetreTour& fenetre);

} // namespace app
