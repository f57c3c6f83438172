#pragma once
// The restart button pictured in card7s on a secret page that teaches the forcing strip:
// pressing the picture shows the button's other face and releasing it the first again, as
// the real button does. It belongs to the secret page itself, so it answers there although
// a text page is shown.
namespace cards {

class Cartes;

// For trick N°number, on its secret page secretPage.
void addRestartPicture(Cartes& fenetre, int number, int secretPage);

} // namespace cards
