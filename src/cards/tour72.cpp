// N°72 "Le mystérieux carré", part 1 of 4: a red 4 x 4 grid with four face-down cards and
// the magician's first instructions. The twelve other cards wait hidden in their cells
// for part 2.
#include "cards/bandes72.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/tours.h"

namespace cards {

namespace {

const char* const instructions[19] = {
    "   ",
    "   ",
    "Veuillez, Monsieur le Magicien sortir",
    "un jeu de cartes et inviter une personne",
    "sympathique à participer.",
    "  ",
    "                ***  ",
    "  ",
    "Demandez à la personne de couper le jeu",
    "à peu près à la moitié  ",
    "puis de conserver le paquet supérieur",
    "dans sa poche, par exemple.",
    "  ",
    "                ***",
    "  ",
    "Maintenant, Monsieur le Magicien ",
    "distribuez les quatre premières cartes ",
    "du paquet inférieur ",
    "selon l'image de l'écran....",
};

} // namespace

void installerTour72(Cartes& fenetre)
{
    fenetre.setTrickStart(72, [&fenetre] {
        commencer(fenetre, 72);
        fenetre.etattour.clear();

        platform::Surface& page = *fenetre.page;
        page.setDrawWidth(1);
        page.setDrawStyle(0);
        const QColor rouge(200, 0, 50);
        for (int y : {102, 202, 302})
            page.line(1, y, 380, y, rouge);
        for (int x : {90, 190, 290})
            page.line(x, 2, x, 410, rouge);

        poserCartes(fenetre, square72(), Face::Down, Stacking::AsLaid);

        montrerImagepage(fenetre, 415, 390, 10);
        platform::Surface& panneau = *fenetre.imagepage;
        panneau.setForeColor(QColor(255, 255, 255));
        panneau.setFontName(QStringLiteral("Times New Roman"));
        panneau.setFontSize(10);
        panneau.cls();
        for (const char* ligne : instructions) {
            panneau.tab(5);
            panneau.print(QString::fromUtf8(ligne));
        }
        panneau.setForeColor(QColor(200, 20, 10));
        panneau.setCurrent(18, 370);
        panneau.print(QStringLiteral("Passez à la page suivante 2/4.   "));
    });
    installerBandes72(fenetre);
}

} // namespace cards
