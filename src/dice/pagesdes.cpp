#include "dice/pagesdes.h"
#include "dice/deajouer.h"
#include "dice/impression.h"

namespace dice {

using app::pages::PageKind;

app::pages::PagesFenetre& installerPagesDes(Deajouer& fenetre)
{
    // Once per window: a second call would run every page button twice.
    if (auto* installed = app::pages::PagesFenetre::installees(fenetre))
        return *installed;

    app::pages::ReglagesPages reglages;
    reglages.pageFolder = QStringLiteral("dice");
    reglages.effetItems = 1;
    reglages.secretItems = int(fenetre.profile().secretCaptions.size());
    // The effect and secret items leave the welcome picture beside their message.
    reglages.masqueImage = [](PageKind kind, int) { return kind == PageKind::Bibliography; };
    auto* pages = new app::pages::PagesFenetre(fenetre, std::move(reglages));   // owned by the window
    pages->installCommands();
    installPrinting(fenetre);
    return *pages;
}

} // namespace dice
