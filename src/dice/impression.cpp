#include "dice/impression.h"
#include "dice/deajouer.h"
#include "dice/tricktable.h"

namespace dice {

namespace {

// The headings of the Effet and Secret pages: the trick's document prints only from them.
bool pageEffetOuSecret(const QString& titrepage)
{
    static const QStringList titres = {
        QStringLiteral("EFFET :"),  QStringLiteral("EFFET (suite) :"),  QStringLiteral("EFFET (fin) :"),
        QStringLiteral("SECRET :"), QStringLiteral("SECRET (suite) :"), QStringLiteral("SECRET (fin) :"),
    };
    return titres.contains(titrepage);
}

// A missing document has already been reported by the viewer; a printer that fails or is
// cancelled leaves nothing more to do.
void imprimerDocument(Deajouer& fenetre, const QString& document, const QString& travail)
{
    if (fenetre.RichTextBox1->loadFile(document))
        fenetre.RichTextBox1->printContents(travail);
}

void imprimerLeTour(Deajouer& fenetre)
{
    if (!pageEffetOuSecret(fenetre.titrepage))
        return;
    // Every dice trick has its document, "doc\toura<N>.rtf".
    for (const app::TrickInfo& tour : trickTable()) {
        if (fenetre.codetour == tour.code) {
            imprimerDocument(fenetre, QStringLiteral("doc\\toura%1.rtf").arg(tour.number),
                             QStringLiteral("Tour N° %1").arg(tour.number));
            return;
        }
    }
}

} // namespace

void installerImpression(Deajouer& fenetre)
{
    fenetre.setCommand(QStringLiteral("OPTIONSPRINTTOUR"), [&fenetre] { imprimerLeTour(fenetre); });
    // The bibliography of the dice tricks prints whatever screen is shown.
    fenetre.setCommand(QStringLiteral("OPTIONSPRINTBIBLIO"), [&fenetre] {
        imprimerDocument(fenetre, QStringLiteral("doc\\biblio04.rtf"), QStringLiteral("Bibliographie"));
    });
}

} // namespace dice
