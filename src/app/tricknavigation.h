#pragma once
// Previous and next trick in the order of the window's Tours menu (TOURTOURDAVANT and
// TOURPROCHAINTOUR, the left panel's buttons 2 and 3) and the restart button
// (AFFICHERTOUR), as every trick window has them. They keep no state: they read the
// running trick's code and the window's trick table, and run the trick starts.
#include <QString>

namespace app {

class FenetreTour;

QString firstInListMessage();      // "Ce tour est le premier de la liste. "
QString lastInListMessage();       // "Ce tour est le dernier de la liste. "
QString noTrickToRestartMessage(); // "Vous devez démarrer un tour de brivane pour afficher le contenu."

void previousTrick(FenetreTour& window);
void nextTrick(FenetreTour& window);
// Closes the curtain, then starts the running trick again (a message when none runs).
void restartTrick(FenetreTour& window);

// Gives the window the two trick commands, the left panel's buttons 2 and 3 and the
// restart on any mouse button's release over AFFICHERTOUR, after what those controls
// already do.
void installTrickNavigation(FenetreTour& window);

} // namespace app
