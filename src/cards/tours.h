#pragma once
// The starts of the card tricks: each trick's file attaches its start to its Tours menu
// item; installerTours attaches them all.
#include <functional>

namespace cards {

class Cartes;

void installerTours(Cartes& fenetre);

// The start sequence every card trick shares (its row of the trick table); avantLeClic
// shows what the trick shows before the start's click sounds.
void commencer(Cartes& fenetre, int number, const std::function<void()>& avantLeClic = {});
// A whole number from low to low + n - 1, the generator reseeded from the clock first.
int tirerAuHasard(int n, int low);
// Draws that follow one another use platform::randomWhole, without reseeding.

void installerTour12(Cartes& fenetre);
void installerTour43(Cartes& fenetre);
void installerTour47(Cartes& fenetre);
void installerTour52(Cartes& fenetre);
void installerTour53(Cartes& fenetre);
void installerTour67(Cartes& fenetre);
void installerTour68(Cartes& fenetre);
void installerTour70(Cartes& fenetre);
void installerTour71(Cartes& fenetre);
void installerTour72(Cartes& fenetre);
void installerTour74(Cartes& fenetre);
void installerTour86(Cartes& fenetre);
void installerTour122(Cartes& fenetre);
void installerTour124(Cartes& fenetre);
void installerTour133(Cartes& fenetre);

} // namespace cards
