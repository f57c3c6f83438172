#pragma once
// The telephone directory of N°105 "Magic-tél": nineteen fictitious subscribers for each
// letter of the alphabet, in alphabetical order. The 11th subscriber of every letter has the
// number the magician can work out from the letter alone.
#include <QString>
#include <array>

namespace misc {

struct Abonne {
    const char* nom;      // capitals, 2 to 10 letters, beginning with the list's letter
    const char* numero;   // five pairs of digits separated by single blanks
};

using ListeAnnuaire = std::array<Abonne, 19>;

// Letter k: 0 for A to 25 for Z.
const std::array<ListeAnnuaire, 26>& annuaire();

// The number of the 11th subscriber of the letter of rank n (A = 1 to Z = 26): "06", n and
// 26 - n on two digits, their tens digits side by side, then their units digits.
QString numeroDeLaLettre(int rang);

// The printed line: the surname, full stops up to 12 characters, then the number.
QString ligneAnnuaire(const Abonne& abonne);

} // namespace misc
