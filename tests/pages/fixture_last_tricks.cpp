// Expected card pages of tricks N°91 to N°133.
#include "pagefixture.h"

using app::pages::PageKind;

const std::vector<ExpectedPage>& expectedPagesLastTricks()
{
    static const std::vector<ExpectedPage> pages = {
    };
    return pages;
}
