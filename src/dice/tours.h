#pragma once
// The starts of the dice tricks: each start makes its trick the running one on an empty
// white screen, then lays out its dice (or N°83's board). installerTours attaches them all,
// with the tricks' reactions and the window's trick navigation.
namespace dice {

class Deajouer;

void installerTours(Deajouer& fenetre);

// The start sequence every dice trick shares (its row of the trick table).
void commencer(Deajouer& fenetre, int number);

void installerTour28(Deajouer& fenetre);
void installerTour83(Deajouer& fenetre);

// N°28's part changes: to the dice arranged (2/2) and back to the dice as rolled (1/2).
void alignerdes(Deajouer& fenetre);
void replacerdes(Deajouer& fenetre);

} // namespace dice
