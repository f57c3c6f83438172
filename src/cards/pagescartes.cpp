#include "cards/pagescartes.h"
#include "app/pages/pageplace.h"

namespace cards {

using app::pages::PageKind;

PagesCartes::PagesCartes(CardPagesWindow& window, const app::pages::PageLibrary& library)
    : window_(window), library_(library)
{
}

const app::pages::TrickPages* PagesCartes::runningTrick() const
{
    return library_.find(QString::fromLatin1(windowName),
                         app::pages::trickNumberOfCode(window_.codetour()));
}

void PagesCartes::effetPage(int k)
{
    app::pages::showTextPage(window_, runningTrick(), PageKind::Effect, k);
}

void PagesCartes::secretPage(int k)
{
    app::pages::showTextPage(window_, runningTrick(), PageKind::Secret, k);
}

void PagesCartes::bibliographie()
{
    app::pages::showTextPage(window_, runningTrick(), PageKind::Bibliography, 1);
}

int PagesCartes::secretPageShown() const
{
    const app::pages::TrickPages* trick = runningTrick();
    if (!trick)
        return 0;
    const QString caption = window_.titrefenetre();
    for (int k = 1; k <= trick->secretPages; ++k)
        if (app::pages::placeOf(*trick, PageKind::Secret, k).caption == caption)
            return k;
    return 0;
}

void PagesCartes::pagePrecedente()
{
    if (const int k = secretPageShown(); k > 1) {
        secretPage(k - 1);
        return;
    }
    if (partButtons)
        partButtons(false);
}

void PagesCartes::pageSuivante()
{
    const int k = secretPageShown();
    if (k >= 1 && k < runningTrick()->secretPages) {
        secretPage(k + 1);
        return;
    }
    if (partButtons)
        partButtons(true);
}

} // namespace cards
