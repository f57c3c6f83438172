#pragma once
// The restart button pictured in card7s on a secret page that teaches the forcing strip:
// pressing the picture shows the button's other face and releasing it the first again, as
// the real button does. It belongs to the secret page itself, so it answers there although
// a text page is shown.
#include <QString>

namespace cards {

class Cartes;

// For trick N°number, on its secret page of this exact caption.
void addRestartPicture(Cartes& fenetre, int number, const QString& secretPage);

} // namespace cards
