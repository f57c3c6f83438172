#pragma once
// The card tricks: each trick's file (tour<N>.cpp) exports one installer that sets its
// start and its reactions; the registration table (registre.cpp) names them all.
#include "app/randomdraw.h"
#include <functional>

namespace cards {

class Cartes;

void installTricks(Cartes& fenetre);

// The one draw by chance, under the name the card tricks call.
using app::tirerAuHasard;

void installerTour2(Cartes& fenetre);
void installerTour12(Cartes& fenetre);
void installerTour41(Cartes& fenetre);
void installerTour43(Cartes& fenetre);
void installerTour47(Cartes& fenetre);
void installerTour52(Cartes& fenetre);
void installerTour53(Cartes& fenetre);
void installerTour57(Cartes& fenetre);
void installerTour59(Cartes& fenetre);
void installerTour60(Cartes& fenetre);
void installerTour66(Cartes& fenetre);
void installerTour67(Cartes& fenetre);
void installerTour68(Cartes& fenetre);
void installerTour70(Cartes& fenetre);
void installerTour71(Cartes& fenetre);
void installerTour72(Cartes& fenetre);
void installerTour74(Cartes& fenetre);
void installerTour75(Cartes& fenetre);
void installerTour77(Cartes& fenetre);
void installerTour78(Cartes& fenetre);
void installerTour80(Cartes& fenetre);
void installerTour81(Cartes& fenetre);
void installerTour84(Cartes& fenetre);
void installerTour86(Cartes& fenetre);
void installerTour88(Cartes& fenetre);
void installerTour89(Cartes& fenetre);
void installerTour91(Cartes& fenetre);
void installerTour93(Cartes& fenetre);
void installerTour98(Cartes& fenetre);
void installerTour109(Cartes& fenetre);
void installerTour113(Cartes& fenetre);
void installerTour116(Cartes& fenetre);
void installerTour117(Cartes& fenetre);
void installerTour121(Cartes& fenetre);
void installerTour122(Cartes& fenetre);
void installerTour124(Cartes& fenetre);
void installerTour126(Cartes& fenetre);
void installerTour132(Cartes& fenetre);
void installerTour133(Cartes& fenetre);

} // namespace cards
