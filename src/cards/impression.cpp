#include "cards/impression.h"
#include "cards/cartes.h"
#include <array>

namespace cards {

namespace {

// The card tricks that have a printable document, "doc\toura<N>.rtf" (N°132 and N°133
// have none).
constexpr std::array<int, 37> toursAvecDocument = {
    2, 12, 41, 43, 47, 52, 53, 57, 59, 60, 66, 67, 68, 70, 71, 72, 74, 75, 77,
    78, 80, 81, 84, 86, 88, 89, 91, 93, 98, 109, 113, 116, 117, 121, 122, 124, 126,
};

// The headings of the Effet and Secret pages, as the four trick windows share them.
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
void imprimerDocument(Cartes& fenetre, const QString& document, const QString& travail)
{
    if (fenetre.RichTextBox1->loadFile(document))
        fenetre.RichTextBox1->printContents(travail);
}

void imprimerLeTour(Cartes& fenetre)
{
    fenetre.RichTextBox1->loadFile(QString());
    if (!pageEffetOuSecret(fenetre.titrepage))
        return;
    for (int numero : toursAvecDocument) {
        if (fenetre.codetour == QStringLiteral("A%1").arg(numero)) {
            imprimerDocument(fenetre, QStringLiteral("doc\\toura%1.rtf").arg(numero),
                             QStringLiteral("Tour N° %1").arg(numero));
            return;
        }
    }
}

void imprimerLaBibliographie(Cartes& fenetre)
{
    if (fenetre.titrepage == QLatin1String("BIBLIOGRAPHIE :"))
        imprimerDocument(fenetre, QStringLiteral("doc\\biblio02.rtf"), QStringLiteral("Bibliographie"));
}

} // namespace

void installerImpression(Cartes& fenetre)
{
    fenetre.setCommand(QStringLiteral("OPTIONSPRINTTOUR"), [&fenetre] { imprimerLeTour(fenetre); });
    fenetre.setCommand(QStringLiteral("OPTIONSPRINTBIBLIO"), [&fenetre] { imprimerLaBibliographie(fenetre); });
}

} // namespace cards
