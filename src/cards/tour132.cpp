// N°132 "Le pouvoir de l'esprit": six harmless questions; where the magician clicks in each
// question box encodes the thought card, which the card back beside the page turns into.
#include "app/navigationtours.h"
#include "cards/bande_forcage.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/jeuquestions.h"
#include "cards/scenes.h"
#include "cards/tours.h"
#include <QAction>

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

namespace {

// N°132: its question screen again, in the mode where the card shown is always the same.
// Only from the trick screen itself; elsewhere the click restarts the trick.
bool forcer132(Cartes& fenetre)
{
    const QString caption = QStringLiteral("Tour N° 132 : Le pouvoir de l'esprit");
    if (fenetre.titrefenetre() != caption || !fenetre.titrepage.isEmpty())
        return false;
    fenetre.codetour = QStringLiteral("A132");
    fenetre.stylepage = QStringLiteral("BC");
    ecranForce(fenetre, caption);

    // Three Secret items where the start offers seven: the pages after them stay within
    // reach of the next-page button.
    fenetre.item(QStringLiteral("OPTIONSBIBLIO"))->setVisible(false);
    fenetre.item(QStringLiteral("EFFETPAGE2"))->setVisible(false);
    fenetre.item(QStringLiteral("EFFETPAGE1"))->setVisible(true);
    for (int k = 1; k <= 8; ++k)
        fenetre.item(QStringLiteral("SECRETPAGE%1").arg(k))->setVisible(k <= 3);
    fenetre.item(QStringLiteral("TOURSTOUR132"))->setChecked(true);

    montrerImagepage(fenetre, 279, 630, -30);
    ecranTour132(fenetre, QStringLiteral("masque"));
    fenetre.MASQUEAFFICHERTOUR->hide();
    return true;
}

} // namespace

void installerTour132(Cartes& fenetre)
{
    fenetre.setTrickStart(132, [&fenetre] {
        // The prediction card lies just right of the page's top-right corner, there before
        // the start's click is heard.
        commencer(fenetre, 132, [&fenetre] { montrerImagepage(fenetre, 279, 630, -30); });
        ecranTour132(fenetre, QStringLiteral("oui"));
    });
    installerJeu132(fenetre);
    platform::chainAfter(fenetre.trick(132).masqueaffichertour, [&fenetre] {
        // The click would otherwise be lost for the restart button beneath.
        if (!forcer132(fenetre))
            app::refaireLeTour(fenetre);
    });
}

} // namespace cards
