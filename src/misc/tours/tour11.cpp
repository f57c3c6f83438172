// N°11 "Digicolor": four coloured cards on the black page; the trick is played with words.
#include "misc/form2.h"
#include <array>

namespace misc {

namespace {

constexpr int kTour = 11;

struct Carte11 {
    QRect zone;
    QColor couleur;
};

const std::array<Carte11, 4> cartes11 = {{
    {QRect(QPoint(100, 80), QPoint(300, 180)), QColor(0, 0, 255)},
    {QRect(QPoint(310, 80), QPoint(510, 180)), QColor(255, 255, 0)},
    {QRect(QPoint(100, 190), QPoint(300, 290)), QColor(255, 0, 0)},
    {QRect(QPoint(310, 190), QPoint(510, 290)), QColor(0, 255, 0)},
}};

} // namespace

void installerTour11(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        for (const Carte11& carte : cartes11)
            fenetre.page->filledBox(carte.zone.left(), carte.zone.top(), carte.zone.right(), carte.zone.bottom(),
                                    carte.couleur);
    });
}

} // namespace misc
