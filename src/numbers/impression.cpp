// The number window's two print commands. Their menu items and the print button stay
// hidden: nothing in the window offers them, but they answer when run.
#include "numbers/chiffres.h"
#include "numbers/pageschiffres.h"
#include "numbers/tricktable.h"

namespace numbers {

namespace {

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
void imprimerDocument(Chiffres& fenetre, const QString& document, const QString& travail)
{
    if (fenetre.RichTextBox1->loadFile(document))
        fenetre.RichTextBox1->printContents(travail);
}

void imprimerLeTour(Chiffres& fenetre)
{
    if (!pageEffetOuSecret(fenetre.titrepage))
        return;
    // Every number trick has its document, "doc\toura<N>.rtf".
    for (const app::TrickInfo& tour : trickTable()) {
        if (fenetre.codetour == tour.code) {
            imprimerDocument(fenetre, QStringLiteral("doc\\toura%1.rtf").arg(tour.number),
                             QStringLiteral("Tour N° %1").arg(tour.number));
            return;
        }
    }
}

void imprimerLaBibliographie(Chiffres& fenetre)
{
    if (fenetre.titrepage == QLatin1String("BIBLIOGRAPHIE :"))
        imprimerDocument(fenetre, QStringLiteral("doc\\biblio03.rtf"), QStringLiteral("Bibliographie"));
}

} // namespace

void installerImpressionChiffres(Chiffres& fenetre)
{
    fenetre.setCommand(QStringLiteral("OPTIONSPRINTTOUR"), [&fenetre] { imprimerLeTour(fenetre); });
    fenetre.setCommand(QStringLiteral("OPTIONSPRINTBIBLIO"), [&fenetre] { imprimerLaBibliographie(fenetre); });
}

} // namespace numbers
