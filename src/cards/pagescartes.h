#pragma once
// The card window's text pages: Effet and Secret pages, the bibliography page and the
// previous/next page buttons. Everything goes by codetour and the exact caption, as the
// window's other handlers do.
#include "app/pages/textpages.h"
#include <functional>

namespace cards {

class Cartes;

// What the page commands need of the card window besides the page itself.
class CardPagesWindow : public app::pages::TextPageWindow {
public:
    virtual QString titrefenetre() const = 0;
};

class PagesCartes {
public:
    static constexpr const char* windowName = "cartes";

    explicit PagesCartes(CardPagesWindow& window,
                         const app::pages::PageLibrary& library = app::pages::PageLibrary::program());

    void effetPage(int k);        // EFFETPAGE1, EFFETPAGE2
    void secretPage(int k);       // SECRETPAGE1 .. SECRETPAGE8
    void bibliographie();         // OPTIONSBIBLIO
    void pagePrecedente();        // Command3DLEFT 5
    void pageSuivante();          // Command3DLEFT 6

    // The part and step changes of the multi-part tricks answer the page buttons where no
    // secret page matched the caption (next = true for "Page suivante").
    std::function<void(bool next)> partButtons;

private:
    const app::pages::TrickPages* runningTrick() const;
    // The secret page whose caption is shown, 0 if none.
    int secretPageShown() const;

    CardPagesWindow& window_;
    const app::pages::PageLibrary& library_;
};

// Gives the card window its page commands: the Effet, Secret and bibliography items, the
// previous/next trick items, the left panel's trick and page buttons (Command3DLEFT 2, 3,
// 5 and 6) and the restart button. Returns the commands, which live as long as the window.
PagesCartes& installerPages(Cartes& fenetre);

} // namespace cards
