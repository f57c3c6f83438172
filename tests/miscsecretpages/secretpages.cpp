#include "secretpages.h"
#include <stdexcept>
#include <string>

using namespace app::pages;

std::vector<const TrickPages*> miscTricks()
{
    return PageLibrary::program().tricks(QStringLiteral("FORM2"));
}

const Page& secretPage(int trick, int k)
{
    const TrickPages* pages = PageLibrary::program().find(QStringLiteral("FORM2"), trick);
    const Page* page = pages ? pages->find(PageKind::Secret, k) : nullptr;
    if (!page)
        throw std::runtime_error("N°" + std::to_string(trick) + " has no secret page " + std::to_string(k));
    return *page;
}
