#pragma once
// The dice tricks: each trick's file (tour<N>.cpp) exports one installer that sets its
// start (an empty white screen, then its dice or N°83's board) and its reactions; the
// registration table (registre.cpp) names them all. installTricks adds the window's trick
// navigation.
namespace dice {

class Deajouer;

void installTricks(Deajouer& fenetre);

void installerTour26(Deajouer& fenetre);
void installerTour28(Deajouer& fenetre);
void installerTour79(Deajouer& fenetre);
void installerTour83(Deajouer& fenetre);
void installerTour106(Deajouer& fenetre);
void installerTour111(Deajouer& fenetre);
void installerTour125(Deajouer& fenetre);

// N°28's part changes: to the dice arranged (2/2) and back to the dice as rolled (1/2).
void alignerdes(Deajouer& fenetre);
void replacerdes(Deajouer& fenetre);

} // namespace dice
