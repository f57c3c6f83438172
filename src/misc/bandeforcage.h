#pragma once
// The hidden forcing strip over the top edge of the restart button. A click there looks
// like a restart, but the trick screen comes back with an outcome the magician knows in
// advance (N°8, 49, 64 and 108 draw theirs in their ecranForce block). Where the running
// trick forces nothing from the screen shown, the click restarts it as the button would.
#include <QString>
#include <vector>

namespace misc {

class Form2;

struct LigneForcage {
    int tour = 0;
    bool surEcranSeulement = false;   // only from the trick screen itself (N°64)
};

const std::vector<LigneForcage>& lignesForcage();

// The strip's Click.
void cliquerBande(Form2& fenetre);

void installerBandeForcage(Form2& fenetre);

} // namespace misc
