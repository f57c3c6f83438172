#pragma once
// The numbers of "Ultra rapide": five rows of six, from which the trick draws one number a
// row. Its effect picture shows one such draw, taken from the same rows, so that it never
// shows numbers the trick cannot draw nor a total its rule does not give.
#include <array>

namespace art::ultrarapide {

// In every row, the whole part of n / 10 plus ten times n's last digit is the same for all
// six numbers (78, 107, 96, 84 and 135, 500 in all): five numbers drawn one a row add up to
// 100 x (50 - u) + u, where u is the sum of their last digits.
inline constexpr std::array<std::array<const char*, 6>, 5> rows = {{
    {"186", "780", "681", "384", "285", "483"},
    {"971", "872", "377", "179", "278", "773"},
    {"564", "168", "960", "762", "366", "663"},
    {"543", "147", "840", "741", "345", "642"},
    {"657", "855", "954", "459", "558", "756"},
}};

// The place in its row of each number the effect picture shows, top to bottom.
inline constexpr std::array<int, 5> pictured = {3, 4, 0, 1, 1};

} // namespace art::ultrarapide
