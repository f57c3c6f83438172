#pragma once
// The recorded-instructions button boutonson1 ("Magnéto") of the card window: its faces
// under the pointer, and its press for N°12 "Ordivision" (the recorded sequence printed on
// the picture beside the page) and N°60 "Le coeur brisé" (the forced woman's voice).
#include <QString>

namespace cards {

class Cartes;

// Faces by page style: normal 118 on a white screen ("BC"), 120 on a black one ("NO");
// lit 119 and 121. Under another style the button keeps its face.
void eteindreMagneto(Cartes& fenetre);
void allumerMagneto(Cartes& fenetre);

// N°60: the woman whose name table k (1..5) gives to the forced card.
struct Femme60 {
    QString voix;     // her recorded voice
    int portrait;     // her picture (bitmap)
    int age;
};
const Femme60* femme60(int k);   // nullptr for another k
QString ligneFemme60(int k);     // "NAME : age ans, célibataire."

// The button's hover, release and press.
void installerMagneto(Cartes& fenetre);

} // namespace cards
