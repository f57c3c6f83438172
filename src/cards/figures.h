#pragma once
// Figures and placing helpers of the card window, shared by several tricks' screens.
#include "cards/layouts.h"
#include <QColor>
#include <QPoint>
#include <array>

namespace platform { class Surface; }

namespace cards {

class Cartes;

enum class Face { Up, Down };
// ToFront: each card covers the cards laid before it. AsLaid: the cards do not overlap and
// keep their stacking.
enum class Stacking { ToFront, AsLaid };

// Lays one card image at its place: Left and Top in page pixels, the card back's picture
// when face down, shown (or left hidden where the place says so), to the front if asked.
void poserCarte(Cartes& fenetre, const CardPlace& place, Face face, Stacking stacking);
void poserCartes(Cartes& fenetre, const CardLayout& layout, Face face, Stacking stacking);

// Shows a bitmap in imagepage, sized to it, at an offset from the page's top-left corner.
void montrerImagepage(Cartes& fenetre, int bitmap, int dx, int dy);

// The twelve-hour dial of tricks N°43 and N°53: where each hour's numeral is printed
// (top-left of its text) and where its hand starts; the hand ends at the centre.
struct Heure {
    int hour;
    QPoint numeral;
    QPoint hand;
};
constexpr QPoint centreCadran{300, 220};
// Hours 12, 11, ... 1: the order in which the dial prints them.
const std::array<Heure, 12>& heuresCadran();
const Heure& heure(int hour);   // 1..12

// White ring cut into twelve cells, a red pin at 'pin', numerals in grey (Courier New 18).
void dessinerCadran(platform::Surface& page, QPoint pin);
// The inner white disc and the red pin at the centre, over whatever lies there.
void dessinerCentreCadran(platform::Surface& page, QPoint pin);
// One hour's numeral again, in the colour given (Courier New 18).
void imprimerHeure(platform::Surface& page, int hour, const QColor& colour);

// The crystal ball on its stand, centred at x.
void dessinerBouleDeCristal(platform::Surface& page, int x);

} // namespace cards
