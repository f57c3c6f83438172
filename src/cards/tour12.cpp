// N°12 "Ordivision": nine court cards in a 3 x 3 grid, a panel inviting the spectator to
// press the recorded-instructions button, which then leads the trick.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/tours.h"

namespace cards {

void installerTour12(Cartes& fenetre)
{
    fenetre.setTrickStart(12, [&fenetre] {
        commencer(fenetre, 12);
        poserCartes(fenetre, courtGrid12(), Face::Up, Stacking::ToFront);

        montrerImagepage(fenetre, 296, 325, 10);
        platform::Surface& panneau = *fenetre.imagepage;
        panneau.setForeColor(QColor(255, 255, 255));
        panneau.setFontName(QStringLiteral("Times New Roman"));
        panneau.setFontSize(16);
        panneau.cls();
        const QString lignes[] = {QString(), QString(), QString(),
                                  QStringLiteral("CLIQUEZ SUR "), QStringLiteral("L'ICÔNE MAGNETO"),
                                  QStringLiteral("POUR CONNAÎTRE"), QStringLiteral("  LA SUITE")};
        for (const QString& ligne : lignes) {
            panneau.tab(5);
            panneau.print(ligne);
        }

        // With the sound off the recorded instructions cannot be heard: no button.
        const bool sonActif = fenetre.compteurson == QLatin1String("0");
        fenetre.boutonson1->move(149, 388);
        fenetre.boutonson1->setEnabled(sonActif);
        fenetre.boutonson1->setVisible(sonActif);
        if (sonActif)
            fenetre.boutonson1->raise();
    });
}

} // namespace cards
