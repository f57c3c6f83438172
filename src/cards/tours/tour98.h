#pragma once
// N°98 "Divination d'une carte pensée": its lists of cards, which the start and the tabs
// show.
#include <array>
#include <vector>

namespace platform { class Surface; }

namespace cards {

// The six lists of cards, one cell per suit column (spades, hearts, clubs,
// diamonds), "" for an empty cell. A card is in list k when bit k - 1 of its number
// (spades 1..13, hearts 14..26, clubs 27..39, diamonds 40..52) is set.
using ListRow98 = std::array<const char*, 4>;
const std::vector<ListRow98>& list98(int k);   // k = 1..6; empty for another k
constexpr int listCount98 = 6;
// Prints list k from the page's current position and draws the tabs, tab k selected.
void showList98(platform::Surface& page, int k);

} // namespace cards
