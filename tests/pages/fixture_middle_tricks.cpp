// Expected card pages of tricks N°67 to N°89.
#include "pagefixture.h"

using app::pages::PageKind;

const std::vector<ExpectedPage>& expectedPagesMiddleTricks()
{
    static const std::vector<ExpectedPage> pages = {
    };
    return pages;
}
