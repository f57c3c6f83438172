#pragma once
// N°76 "Le carré de votre naissance": the magic square a birth date gives.
#include <QString>
#include <array>
#include <optional>

namespace misc {

struct Naissance76 {
    int jour = 0;
    int mois = 0;
    int annee = 0;
    QString anneeTapee;   // the year as typed, printed as it stands
};

// The date cut by position from the answer, blanks and line ends around it left out
// ("22/07/1960": day from the first two characters, month from the fourth and fifth, year
// from the last four, whatever the separators); nothing when a part is not a number, the
// year has more than four digits or the date does not exist.
std::optional<Naissance76> lireNaissance76(const QString& reponse);

// The nine cells row by row, left to right, and the total of every line.
std::array<int, 9> carre76(const Naissance76& date);
int total76(const Naissance76& date);

} // namespace misc
