#include "numbers/chiffrespages.h"
#include "numbers/chiffres.h"
#include "numbers/printing.h"

namespace numbers {

app::pages::PagesFenetre& installChiffresPages(Chiffres& window)
{
    // Once per window: a second call would run every page button twice.
    if (auto* installed = app::pages::PagesFenetre::installees(window))
        return *installed;

    app::pages::ReglagesPages settings;
    settings.pageFolder = QStringLiteral("numbers");
    settings.effetItems = 2;
    settings.secretItems = 5;
    auto* pages = new app::pages::PagesFenetre(window, std::move(settings));   // owned by the window
    // N°23's matches: the heads are ellipses twice as high as wide, which the page files
    // cannot write.
    pages->cible().figures.insert(QStringLiteral("tetes_allumettes"), [&window] {
        for (int x : {214, 254, 294})
            window.page->circle(x + 2, 318, 6, QColor(255, 0, 0), 0, 0, 2.0);
    });
    pages->installCommands();

    installPrinting(window);
    return *pages;
}

} // namespace numbers
