// N°48 "Divination spectaculaire": the spectator spells a word silently, one letter at each
// word the magician points at; from the third pointing on, the magician points at the words
// of 3, 4, ... 9 letters in turn, and stops on the chosen word as its last letter comes.
#include "app/randomdraw.h"
#include "misc/tours/tour48.h"
#include "misc/form2.h"
#include "platform/services.h"
#include <algorithm>

namespace misc {

const std::array<QPoint, 7>& etoiles48()
{
    static const std::array<QPoint, 7> etoiles = {
        {{30, 50}, {130, 150}, {260, 80}, {280, 200}, {40, 250}, {230, 348}, {380, 280}}};
    return etoiles;
}

const std::array<const char*, 7>& liste48(int s)
{
    static const std::array<std::array<const char*, 7>, 4> listes = {{
        {"SAC", "DISQUETTE", "BILLET", "PIECE", "COLOMBE", "ELEPHANT", "CLEF"},
        {"CARTE", "BAGUETTE", "BOUTEILLE", "CHAPEAU", "LIME", "CIGARE", "BOL"},
        {"SEL", "TUBE", "GUERIDON", "TAPIS", "TELEPHONE", "ANNEAU", "CISEAUX"},
        {"FIL", "BALLE", "CUBE ", "SALIERE", "CAISSE", "MOUCHOIR", "PARTITION"},
    }};
    return listes[std::size_t(std::clamp(s, 1, 4) - 1)];
}

constexpr int kTour = 48;

void installerTour48(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        platform::Surface& page = *fenetre.page;
        page.setFillStyle(0);
        for (const QPoint& etoile : etoiles48()) {
            page.setFillColor(Qt::black);
            page.circle(etoile.x(), etoile.y(), 10, Qt::black);
            page.setFillColor(QColor(255, 255, 0));
            page.circle(etoile.x(), etoile.y(), 4, QColor(255, 255, 0));
        }

        const int s = app::randomDraw(4);

        page.setFontName(QStringLiteral("Courier New"));
        page.setFontSize(20);
        page.setForeColor(QColor(255, 0, 0));
        for (std::size_t j = 0; j < etoiles48().size(); ++j)
            page.printAt(etoiles48()[j].x() + 20, etoiles48()[j].y(), QString::fromLatin1(liste48(s)[j]));
    });
}

} // namespace misc
