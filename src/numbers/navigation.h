#pragma once
// Previous and next trick (Tours menu, F8 and F9, left buttons 2 and 3) and the restart
// button of the number window. They keep no state: they read the running trick's code and
// run the trick starts.
#include <QString>

namespace numbers {

class Chiffres;

void tourPrecedent(Chiffres& fenetre);    // TOURTOURDAVANT
void tourSuivant(Chiffres& fenetre);      // TOURPROCHAINTOUR
void refaireLeTour(Chiffres& fenetre);    // release on AFFICHERTOUR

QString premierDeLaListe();    // "Ce tour est le premier de la liste. "
QString dernierDeLaListe();    // "Ce tour est le dernier de la liste. "
QString aucunTourARefaire();   // "Vous devez démarrer un tour de brivane pour afficher le contenu."

void installerNavigation(Chiffres& fenetre);

} // namespace numbers
