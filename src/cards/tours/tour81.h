#pragma once
// N°81: the table its start prints.
#include <vector>

namespace cards {

// The 26 entries of the table, line by line.
struct Joueur81 {
    const char* prenom;
    int nombre;
};
const std::vector<std::vector<Joueur81>>& joueurs81();

} // namespace cards
