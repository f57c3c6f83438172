// N°78 "L'ordinateur surdoué": a tree of yes/no questions answered in the OUI and NON boxes;
// each answer has the spectator spell a word, dealing a card a letter, down to his card.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/jeuquestions.h"
#include "cards/scenes.h"
#include "cards/tours.h"

namespace cards {

void dessinerBoitesOuiNon78(platform::Surface& page)
{
    const QColor contour(20, 50, 200);
    page.setFillStyle(1);
    page.box(100, 380, 190, 400, contour);
    page.box(300, 380, 390, 400, contour);
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(12);
    page.setForeColor(QColor(50, 50, 50));
    page.printAt(105, 383, QStringLiteral("   OUI   "));
    page.printAt(305, 383, QStringLiteral("   NON   "));
}

void imprimerQuestion78(Cartes& fenetre, int numero)
{
    // The band's own font, fixed here so that what an earlier trick left on imagepage
    // cannot change the look of the question number.
    platform::Surface& bandeau = *fenetre.imagepage;
    bandeau.cls();
    bandeau.setFontName(QStringLiteral("MS Sans Serif"));
    bandeau.setFontSize(8.25);
    bandeau.setFontBold(true);
    bandeau.setFontItalic(false);
    bandeau.setFontUnderline(false);
    bandeau.setForeColor(Qt::black);
    bandeau.tab(30);
    bandeau.print(QStringLiteral("QUESTION N° %1 : ").arg(numero));
}

void installerTour78(Cartes& fenetre)
{
    fenetre.setTrickStart(78, [&fenetre] {
        commencer(fenetre, 78);
        montrerImagepage(fenetre, 422, 10, 15);
        fenetre.etattour = QStringLiteral("ROUGE OU NOIR");
        platform::Surface& page = *fenetre.page;
        dessinerBoitesOuiNon78(page);
        page.printAt(10, 100, QStringLiteral("Votre carte est ROUGE ou NOIRE"));
        page.printAt(10, 120, QStringLiteral("Si ROUGE cliquez sur OUI."));
        page.printAt(10, 140, QStringLiteral("Si NOIR cliquez sur NON."));
        imprimerQuestion78(fenetre, 1);
    });
    installerJeu78(fenetre);
}

} // namespace cards
