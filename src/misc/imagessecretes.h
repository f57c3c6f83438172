#pragma once
// The pictures beside some secret pages that answer the mouse, as what they picture does.
namespace misc {

class Form2;

// The restart button's curtain on the secret pages of N°8, 49 and 108 that teach its hidden
// click zones (held down: open, with the magician on stage; released: closed again), and
// on N°120's secret page the pointer that draws the border of the zone where that trick
// works. Each answers on its page alone, although a text page is shown.
void installerImagesSecretes(Form2& fenetre);

} // namespace misc
