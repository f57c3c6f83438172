#pragma once
// Previous and next trick in the order of the window's Tours menu (TOURTOURDAVANT and
// TOURPROCHAINTOUR, the left panel's buttons 2 and 3) and the restart button
// (AFFICHERTOUR), as every trick window has them. They keep no state: they read the
// running trick's code and the window's trick table, and run the trick starts.
#include <QString>

namespace app {

class FenetreTour;

QString premierDeLaListe();    // "Ce tour est le premier de la liste. "
QString dernierDeLaListe();    // "Ce tour est le dernier de la liste. "
QString aucunTourARefaire();   // "Vous devez démarrer un tour de brivane pour afficher le contenu."

void tourPrecedent(FenetreTour& fenetre);
void tourSuivant(FenetreTour& fenetre);
// Closes the curtain, then starts the running trick again (a message when none runs).
void refaireLeTour(FenetreTour& fenetre);

// Gives the window the two trick commands, the left panel's buttons 2 and 3 and the
// restart on any mouse button's release over AFFICHERTOUR, after what those controls
// already do.
void installTrickNavigation(FenetreTour& fenetre);

} // namespace app
