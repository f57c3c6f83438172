#pragma once
// The card window's text pages: Effet and Secret pages, the bibliography page and the
// previous/next page buttons. Everything goes by codetour and the exact caption, as the
// window's other handlers do.
#include "app/pages/pagesfenetre.h"

namespace cards {

class Cartes;

// The part and step changes of the multi-part tricks answer the page buttons where no
// secret page matched the caption (partButtons).
class PagesCartes : public app::pages::PagesFenetre {
public:
    using PagesFenetre::PagesFenetre;
};

// Gives the card window its page commands: the Effet, Secret and bibliography items, the
// previous/next trick items, the left panel's trick and page buttons (Command3DLEFT 2, 3,
// 5 and 6) and the restart button. Returns the commands, which live as long as the window.
PagesCartes& installerPages(Cartes& fenetre);

} // namespace cards
