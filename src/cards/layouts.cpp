#include "cards/layouts.h"

namespace cards {

const CardLayout& layoutNumber(const std::vector<CardLayout>& layouts, int k)
{
    static const CardLayout empty;
    return k >= 1 && k <= int(layouts.size()) ? layouts[std::size_t(k - 1)] : empty;
}

} // namespace cards
