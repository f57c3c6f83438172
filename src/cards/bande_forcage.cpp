#include "cards/bande_forcage.h"
#include "platform/events.h"
#include "app/navigationtours.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/pointeurcartes.h"
#include "cards/scenes.h"
#include "platform/rtf.h"
#include "platform/services.h"
#include <QAction>

namespace cards {

namespace {

const char* const fichierForcage77 = "parametres\\tour077.txt";
constexpr int heureForcee43 = 4;

// The trick screen comes back in the style of the screen the strip was clicked on (the
// start's, or that of the trick's text page shown).
void ecranForce(Cartes& fenetre, const QString& caption)
{
    fenetre.setTitrefenetre(caption);
    fenetre.titrepage.clear();
    fenetre.preparerpage();
}

// N°77: the number the magician wrote in his file, printed as it stands (he may write
// anything, it is his number) where the start prints its random number.
void forcer77(Cartes& fenetre)
{
    const QString fichier = QString::fromLatin1(fichierForcage77);
    const std::optional<QString> texte = platform::readProgramDocumentText(fichier);
    if (!texte) {
        // Nothing to force: the screen stays as it is, and the magician is told why.
        platform::reportUnreadableFile(fichier);
        return;
    }
    ecranForce(fenetre, QStringLiteral("Tour N° 77 : La carte au nombre aléatoire"));
    fenetre.RichTextBox1->hide();
    platform::Surface& page = *fenetre.page;
    page.setFontName(QStringLiteral("Times New Roman"));
    page.setFontSize(200);
    page.setForeColor(QColor(250, 0, 0));
    page.printAt(13, 20, *texte);
    fenetre.jouerSon(fenetre.profile().clickSound);
    montrerImagepage(fenetre, 109, 300, 49);
    fenetre.MASQUEAFFICHERTOUR->hide();
}

// N°43: the clock of the start with its hand on four o'clock.
void forcer43(Cartes& fenetre)
{
    ecranForce(fenetre, QStringLiteral("Tour N° 43 : La carte à l'heure!"));
    fenetre.imagepage->hide();
    fenetre.jouerSon(fenetre.profile().clickSound);
    dessinerHorloge43(*fenetre.page, heureForcee43);
    fenetre.compteurtimer1 = QStringLiteral("0");
    fenetre.MASQUEAFFICHERTOUR->hide();
}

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

void installerBandeForcage(Cartes& fenetre)
{
    platform::chainAfter(fenetre.trick(77).masqueaffichertour, [&fenetre] { forcer77(fenetre); });
    platform::chainAfter(fenetre.trick(43).masqueaffichertour, [&fenetre] { forcer43(fenetre); });
    platform::chainAfter(fenetre.trick(132).masqueaffichertour, [&fenetre] {
        // The click would otherwise be lost for the restart button beneath.
        if (!forcer132(fenetre))
            app::refaireLeTour(fenetre);
    });
}

} // namespace cards
