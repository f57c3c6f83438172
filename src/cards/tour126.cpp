// N°126 "Divination totale": eight sets of six cards shown one after the other; the start
// shows the first set over a band of light.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/scenes.h"
#include "cards/tours.h"

namespace cards {

namespace {

const CardLayout premierJeu = {
    {"cardah", 20, 140}, {"card7c", 100, 140}, {"card5s", 180, 140},
    {"cardjd", 260, 140}, {"card9d", 340, 140}, {"card3d", 420, 140},
};

} // namespace

void installerTour126(Cartes& fenetre)
{
    fenetre.setTrickStart(126, [&fenetre] {
        commencer(fenetre, 126);
        fenetre.compteur1 = QStringLiteral("1");
        poserCartes(fenetre, premierJeu, Face::Up, Stacking::ToFront);
        montrerImagepage(fenetre, 496, 40, 245);
    });
}

} // namespace cards
