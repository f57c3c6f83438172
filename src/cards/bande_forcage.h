#pragma once
// The hidden forcing strip over the top edge of the restart button: the same trick screen
// drawn again with an outcome the magician knows in advance. Each trick that offers it
// (N°43, 77, 132) gives the strip's click its own forced outcome in its installer.
#include <QString>

namespace cards {

class Cartes;

// The trick screen comes back in the style of the screen the strip was clicked on (the
// start's, or that of the trick's text page shown), before the forced outcome is drawn.
void ecranForce(Cartes& fenetre, const QString& caption);

} // namespace cards
