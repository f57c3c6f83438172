#pragma once
// The six ESP cards, each with the key that brings it to the screen in the ESP trick. The
// trick reads its keys from this table and the pictures of the cards label them from it, so
// that a chart can never teach a key the trick does not obey.
#include <array>

namespace art {

enum class EspSymbol { circle, square, triangle, cross, waves, star };

struct EspCard {
    EspSymbol symbol;
    char key;   // the upper-case letter
};

// Left to right, as the pictures lay the cards out.
inline constexpr std::array<EspCard, 6> espCards = {{
    {EspSymbol::circle, 'R'},
    {EspSymbol::square, 'C'},
    {EspSymbol::triangle, 'T'},
    {EspSymbol::cross, 'P'},
    {EspSymbol::waves, 'O'},
    {EspSymbol::star, 'E'},
}};

} // namespace art
