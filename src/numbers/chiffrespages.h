#pragma once
// The number window's text pages: Effet, Secret and bibliography pages of the running
// trick, and the previous/next page buttons, which find the secret page shown by its
// exact caption. The texts are data (resources/pages/numbers); the engine draws them.
#include "app/pages/windowpages.h"

namespace numbers {

class Chiffres;

// Gives the number window its page commands: the Effet, Secret and bibliography items, the
// left panel's page buttons (Command3DLEFT 5 and 6) and the hidden print commands.
// Once per window; returns the commands, which live as long as the window.
app::pages::WindowPages& installChiffresPages(Chiffres& window);

} // namespace numbers
