#pragma once
// The play of the question screens: N°78's yes/no tree, N°98's list tabs and N°132's six
// question boxes with the card beside the page. Each adds its blocks to its trick's page and
// picture-box handlers, after the blocks already there.
namespace cards {

class Cartes;

void installerJeu78(Cartes& fenetre);
void installerJeu98(Cartes& fenetre);
void installerJeu132(Cartes& fenetre);

} // namespace cards
