#pragma once
// A card layout: where a trick lays its card images, in page pixels (Left, Top of the
// 71 x 96 image), in the order in which they are laid. Each trick writes its own layouts
// in its file; the same table serves its start and its card images' reactions, which find
// a card's place, partner or position there.
#include <vector>

namespace cards {

struct CardPlace {
    const char* card;    // card image name: "cardas", "card10h", "cardkd" ...
    int left;
    int top;
    bool shown = true;   // false: laid hidden, for a later part of the trick to show
};
using CardLayout = std::vector<CardPlace>;

// Layout k (1..n) of a trick that draws one of n layouts; an empty layout for another k.
const CardLayout& layoutNumber(const std::vector<CardLayout>& layouts, int k);

} // namespace cards
