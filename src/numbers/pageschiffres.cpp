#include "numbers/pageschiffres.h"
#include "numbers/chiffres.h"

namespace numbers {

app::pages::PagesFenetre& installerPagesChiffres(Chiffres& fenetre)
{
    // Once per window: a second call would run every page button twice.
    if (auto* installed = app::pages::PagesFenetre::installees(fenetre))
        return *installed;

    app::pages::ReglagesPages reglages;
    reglages.pageFolder = QStringLiteral("numbers");
    reglages.effetItems = 2;
    reglages.secretItems = 5;
    auto* pages = new app::pages::PagesFenetre(fenetre, std::move(reglages));   // owned by the window
    // N°23's matches: the heads are ellipses twice as high as wide, which the page files
    // cannot write.
    pages->cible().figures.insert(QStringLiteral("tetes_allumettes"), [&fenetre] {
        for (int x : {214, 254, 294})
            fenetre.page->circle(x + 2, 318, 6, QColor(255, 0, 0), 0, 0, 2.0);
    });
    pages->installCommands();

    installerImpressionChiffres(fenetre);
    return *pages;
}

} // namespace numbers
