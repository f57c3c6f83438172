#pragma once
// Figures and placing helpers of the card window, shared by several tricks' screens.
#include "app/imagepage.h"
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
void layCard(Cartes& fenetre, const CardPlace& place, Face face, Stacking stacking);
void layCards(Cartes& fenetre, const CardLayout& layout, Face face, Stacking stacking);

// The picture box of every trick window, under the name the card tricks call.
using app::showImagepage;

// A twelve-hour clock dial: where each hour's numeral is printed (top-left of its text)
// and where its hand starts; the hand ends at the centre.
struct DialHour {
    int hour;
    QPoint numeral;
    QPoint hand;
};
constexpr QPoint dialCentre{300, 220};
// Hours 12, 11, ... 1: the order in which the dial prints them.
const std::array<DialHour, 12>& dialHours();
const DialHour& dialHour(int hour);   // 1..12

// White ring cut into twelve cells, a red pin at 'pin', numerals in grey (Courier New 18).
void drawDial(platform::Surface& page, QPoint pin);
// The inner white disc and the red pin at the centre, over whatever lies there.
void drawDialCentre(platform::Surface& page, QPoint pin);
// One hour's numeral again, in the colour given (Courier New 18).
void printDialHour(platform::Surface& page, int hour, const QColor& colour);

// The crystal ball on its stand, centred at x.
void bouledecristal(platform::Surface& page, int x);

} // namespace cards
