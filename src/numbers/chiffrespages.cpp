#include "numbers/chiffrespages.h"
#include "numbers/chiffres.h"
#include "numbers/printing.h"

namespace numbers {

app::pages::WindowPages& installChiffresPages(Chiffres& window)
{
    // Once per window: a second call would run every page button twice.
    if (auto* installed = app::pages::WindowPages::installed(window))
        return *installed;

    app::pages::PageSettings settings;
    settings.pageFolder = QStringLiteral("numbers");
    settings.effectItems = 2;
    settings.secretItems = 5;
    auto* pages = new app::pages::WindowPages(window, std::move(settings));   // owned by the window
    // N°23's matches: the heads are ellipses twice as high as wide, which the page files
    // cannot write.
    pages->surfaceTarget().figures.insert(QStringLiteral("tetes_allumettes"), [&window] {
        for (int x : {214, 254, 294})
            window.page->circle(x + 2, 318, 6, QColor(255, 0, 0), 0, 0, 2.0);
    });
    pages->installCommands();

    installPrinting(window);
    return *pages;
}

} // namespace numbers
