// N°132 "Le pouvoir de l'esprit": six harmless questions; where the magician clicks in each
// question box encodes the thought card, which the card back beside the page turns into.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/scenes.h"
#include "cards/tours.h"

namespace cards {

Variables132& variables132()
{
    static Variables132 variables;
    return variables;
}

void ecranTour132(Cartes& fenetre, const QString& mode)
{
    fenetre.etattour = mode;
    Variables132& variables = variables132();
    variables.codequestion.fill(QStringLiteral("0"));

    platform::Surface& page = *fenetre.page;
    page.setFillStyle(1);
    for (int k = 0; k < 6; ++k)
        page.box(100 * k, 380, 100 * k + 90, 400, QColor(20, 50, 200));
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(10);
    page.setForeColor(QColor(50, 50, 50));
    for (int k = 0; k < 6; ++k)
        page.printAt(100 * k + 5, 383, QStringLiteral("QUESTION %1").arg(k + 1));
    page.setFontSize(16);
    page.setForeColor(Qt::black);
    page.printAt(100, 5, QStringLiteral("QUESTIONS/REPONSES"));
    page.setFontSize(14);
    page.setForeColor(QColor(250, 20, 20));
    page.printAt(20, 25, QStringLiteral("Répondez à six questions dans l'ordre "));
    page.printAt(20, 45, QStringLiteral("puis cliquez sur la carte :"));
}

void installerTour132(Cartes& fenetre)
{
    fenetre.setTrickStart(132, [&fenetre] {
        // The prediction card lies just right of the page's top-right corner, there before
        // the start's click is heard.
        commencer(fenetre, 132, [&fenetre] { montrerImagepage(fenetre, 279, 630, -30); });
        ecranTour132(fenetre, QStringLiteral("oui"));
    });
}

} // namespace cards
