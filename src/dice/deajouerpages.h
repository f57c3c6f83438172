#pragma once
// The dice window's text pages: the Effet page, the Secret pages and the bibliography page
// of the running trick, and the previous/next page buttons on the secret pages (on the
// screens of a trick played in parts the same buttons change the part: the trick answers
// them). Everything goes by codetour and the exact caption, as the window's other handlers
// do.
#include "app/pages/windowpages.h"

namespace dice {

class Deajouer;

// Gives the dice window its page commands: the Effet, Secret and bibliography items, the
// page buttons (Command3DLEFT 5 and 6) and the hidden print commands. Once per window; a
// second call returns the commands already installed.
app::pages::WindowPages& installDeajouerPages(Deajouer& window);

} // namespace dice
