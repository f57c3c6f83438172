#include "dice/pagesdes.h"
#include "dice/deajouer.h"
#include "dice/impression.h"

namespace dice {

using app::pages::PageKind;

namespace {

struct BoutonPage {
    int bouton;          // Command3DLEFT index: 5 previous, 6 next
    const char* code;
    const char* legende; // the exact caption of the secret page shown
    int page;            // the secret page the button opens
};

// Only these secret pages have a neighbouring page. The rows of one button are tried in
// this order and the first that matches runs alone, so that one press moves one page.
// N°28's trick screens (1/2) and (2/2) answer the same buttons with the dice game's part
// changes, on captions no row here tests.
constexpr BoutonPage kBoutonsPage[] = {
    {5, "A28", "Tour N° 28 : La partie de dés (secret, page 2/2)", 1},
    {5, "A79", "Tour N° 79 : Prophétie avec trois dés (secret, page 2/3)", 1},
    {5, "A79", "Tour N° 79 : Prophétie avec trois dés (secret, page 3/3)", 2},
    {5, "A83", "Tour N° 83 : Le premier arrivé à 80 (secret, page 2/4)", 1},
    {5, "A83", "Tour N° 83 : Le premier arrivé à 80 (secret, page 3/4)", 2},
    {5, "A83", "Tour N° 83 : Le premier arrivé à 80 (secret, page 4/4)", 3},
    {6, "A28", "Tour N° 28 : La partie de dés (secret, page 1/2)", 2},
    {6, "A79", "Tour N° 79 : Prophétie avec trois dés (secret, page 2/3)", 3},
    {6, "A79", "Tour N° 79 : Prophétie avec trois dés (secret, page 1/3)", 2},
    {6, "A83", "Tour N° 83 : Le premier arrivé à 80 (secret, page 3/4)", 4},
    {6, "A83", "Tour N° 83 : Le premier arrivé à 80 (secret, page 2/4)", 3},
    {6, "A83", "Tour N° 83 : Le premier arrivé à 80 (secret, page 1/4)", 2},
};

// The page buttons go only where a row of the list names the trick and the caption shown.
void boutonPage(Deajouer& fenetre, app::pages::PagesFenetre& pages, bool suivante)
{
    const int index = suivante ? 6 : 5;
    const QString legende = fenetre.titrefenetre();
    for (const BoutonPage& row : kBoutonsPage) {
        if (row.bouton != index || fenetre.codetour != QLatin1String(row.code)
            || legende != QString::fromUtf8(row.legende))
            continue;
        pages.secretPage(row.page);
        return;
    }
}

} // namespace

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
    pages->boutonsPage = [&fenetre, pages](bool suivante) { boutonPage(fenetre, *pages, suivante); };
    pages->installCommands();
    installPrinting(fenetre);
    return *pages;
}

} // namespace dice
