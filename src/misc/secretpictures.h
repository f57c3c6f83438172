#pragma once
// The pictures beside some secret pages that answer the mouse, as what they picture does.
namespace misc {

class Form2;

// Part of a trick's installer, for its secret page that teaches the restart button's hidden
// click zones (page secretPage of its secret pages): the curtain beside it, held down, opens
// with the magician on stage and, released, closes again. It answers on that page alone,
// although a text page is shown.
void addSecretCurtain(Form2& window, int number, int secretPage);

} // namespace misc
