#pragma once
// The recorded-instructions button boutonson1 ("Magnéto") of the card window: its press for
// N°12 "Ordivision" (the recorded sequence printed on the picture beside the page) and N°60
// "Le coeur brisé" (the forced woman's voice).
#include "app/magneto.h"
#include <QString>

namespace cards {

class Cartes;

// N°60: the woman whose name table k (1..5) gives to the forced card.
struct Femme60 {
    QString voix;     // her recorded voice
    int portrait;     // her picture (bitmap)
    int age;
};
const Femme60* femme60(int k);   // nullptr for another k
QString ligneFemme60(int k);     // "NAME : age ans, célibataire."

// N°12's start: the panel beside the grid and the button under it.
void ouvrirMagneto12(Cartes& fenetre);

// The button's hover, release and press.
void installerMagneto(Cartes& fenetre);

} // namespace cards
