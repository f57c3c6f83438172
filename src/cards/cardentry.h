#pragma once
// The secret card entry: the magician types, unnoticed, a suit letter and a rank key and
// the card appears on the page as if the computer had foreseen it. The keys are those of
// the page; the shift state is not read, so a letter counts whether Shift is held or not.
#include <QString>
#include <optional>

namespace cards {

class Cartes;

// The rank of a rank key, as the card images write it: ace (A), king (Roi), queen (Dame),
// jack (Valet), 2 to 9, and 0 for the ten.
std::optional<QString> rankOfKey(int code);
// The letter of a key code, as the trick keeps it in compteur1 or compteur2.
QString keyLetter(int code);
// A suit key (Coeur, Pique, Karreau, Trèfle) is kept in compteur1; false for another key.
bool chooseSuit(Cartes& fenetre, int code);
// The suit chosen last, as the card images write it; empty while none is.
QString chosenSuit(const Cartes& fenetre);
// Shows the typed card at this left edge, in front; each card has one image, so placing a
// card already shown moves it.
void showTypedCard(Cartes& fenetre, const QString& rank, const QString& suit, int left);

} // namespace cards
