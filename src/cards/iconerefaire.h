#pragma once
// The restart button pictured in card7s on a secret page that teaches the forcing strip
// (N°43's and N°77's second pages): pressing the picture shows the button's other face and
// releasing it the first again, as the real button does. It belongs to the secret page
// itself, so it answers there although a text page is shown.
#include <QString>

namespace cards {

class Cartes;

// For trick N°numero, on its secret page of this exact caption.
void installerIconeRefaire(Cartes& fenetre, int numero, const QString& pageSecrete);

} // namespace cards
