#pragma once
// N°81: the table its start prints.
#include <vector>

namespace cards {

// The 26 entries of the table, line by line.
struct Player81 {
    const char* firstName;
    int number;
};
const std::vector<std::vector<Player81>>& players81();

} // namespace cards
