#pragma once
// N°60 "Le coeur brisé": the women the Magnéto button's voice names.
#include <QString>

namespace cards {

// The woman whose name table k (1..5) gives to the forced card.
struct Femme60 {
    QString voix;     // her recorded voice
    int portrait;     // her picture (bitmap)
    int age;
};
const Femme60* femme60(int k);   // nullptr for another k
QString ligneFemme60(int k);     // "NAME : age ans, célibataire."

} // namespace cards
