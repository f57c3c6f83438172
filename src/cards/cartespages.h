#pragma once
// The card window's text pages: Effet and Secret pages, the bibliography page and the
// previous/next page buttons. Everything goes by codetour and the exact caption, as the
// window's other handlers do.
#include "app/pages/windowpages.h"

namespace cards {

class Cartes;

// Gives the card window its page commands: the Effet, Secret and bibliography items, the
// previous/next trick items, the left panel's trick and page buttons (Command3DLEFT 2, 3,
// 5 and 6) and the restart button. Returns the commands, which live as long as the window.
app::pages::WindowPages& installCartesPages(Cartes& fenetre);

} // namespace cards
