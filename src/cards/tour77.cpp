// N°77 "La carte au nombre aléatoire": a number from 1 to 52 drawn by chance, printed huge
// beside the hat picture.
#include "cards/bande_forcage.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/iconerefaire.h"
#include "cards/tours.h"
#include "platform/rtf.h"
#include "platform/services.h"

namespace cards {

namespace {

// The number printed huge at the page's top-left, the hat beside the page.
void ecranTour77(Cartes& fenetre, int nombre)
{
    platform::Surface& page = *fenetre.page;
    page.setFontSize(200);
    page.setForeColor(QColor(250, 0, 0));
    page.setCurrent(-60, 20);
    // Printed as a number is: a blank where the sign would stand, and one after it.
    page.print(QStringLiteral(" %1 ").arg(nombre));
    montrerImagepage(fenetre, 109, 300, 49);
}

const char* const fichierForcage77 = "parametres\\tour077.txt";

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

} // namespace

void installerTour77(Cartes& fenetre)
{
    fenetre.setTrickStart(77, [&fenetre] {
        commencer(fenetre, 77);
        // The forcing strip is shown by the common start, from the trick table.
        ecranTour77(fenetre, tirerAuHasard(52, 1));
    });
    installerIconeRefaire(fenetre, 77, QStringLiteral("Tour N° 77 : La carte au nombre aléatoire (secret, page 2/2)"));
    platform::chainAfter(fenetre.trick(77).masqueaffichertour, [&fenetre] { forcer77(fenetre); });
}

} // namespace cards
