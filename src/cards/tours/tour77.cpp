// N°77 "La carte au nombre aléatoire": a number from 1 to 52 drawn by chance, printed huge
// beside the hat picture.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/restartpicture.h"
#include "platform/documentviewer.h"
#include "platform/rtf.h"
#include "platform/services.h"
#include <memory>
#include <optional>

namespace cards {

namespace {

constexpr int kTour = 77;

// The number printed huge at the page's top-left, the hat beside the page.
void ecranTour77(Cartes& fenetre, int nombre)
{
    platform::Surface& page = *fenetre.page;
    page.setFontSize(200);
    page.setForeColor(QColor(250, 0, 0));
    page.setCurrent(-60, 20);
    // Printed as a number is: a blank where the sign would stand, and one after it.
    page.print(QStringLiteral(" %1 ").arg(nombre));
    showImagepage(fenetre, 109, 300, 49);
}

const char* const fichierForcage77 = "parametres\\tour077.txt";

// N°77: the number the magician wrote in his file, printed as it stands (he may write
// anything, it is his number) where the start prints its random number.
void forcer77(Cartes& fenetre, const QString& texte)
{
    fenetre.RichTextBox1.hide();
    platform::Surface& page = *fenetre.page;
    page.setFontName(QStringLiteral("Times New Roman"));
    page.setFontSize(200);
    page.setForeColor(QColor(250, 0, 0));
    page.printAt(13, 20, texte);
    showImagepage(fenetre, 109, 300, 49);
}

} // namespace

void installerTour77(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        // The forcing strip is shown by the common start, from the trick table.
        ecranTour77(fenetre, randomDraw(52, 1));
    });
    addRestartPicture(fenetre, kTour, 2);
    // The file is read before anything changes: without it there is nothing to force, the
    // screen stays as it is and the magician is told why.
    auto texte = std::make_shared<QString>();
    app::ForcedScreen& force = fenetre.trick(kTour).forcedScreen;
    force.ready = [texte] {
        const QString fichier = QString::fromLatin1(fichierForcage77);
        const std::optional<QString> lu = platform::readProgramDocumentText(fichier);
        if (!lu)
            platform::reportUnreadableFile(fichier);
        *texte = lu.value_or(QString());
        return lu.has_value();
    };
    force.draw = [&fenetre, texte] { forcer77(fenetre, *texte); };
}

} // namespace cards
