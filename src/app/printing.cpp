#include "app/printing.h"
#include "app/fenetretour.h"
#include <algorithm>

namespace app {

namespace {

// The headings of the Effet and Secret pages, as the trick windows share them.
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
void imprimerDocument(FenetreTour& fenetre, const QString& document, const QString& travail)
{
    if (fenetre.RichTextBox1->loadFile(document))
        fenetre.RichTextBox1->printContents(travail);
}

void imprimerLeTour(FenetreTour& fenetre, const DocumentsImprimes& documents)
{
    // A viewer not made yet holds nothing to empty.
    if (documents.viderLeVisualiseurAvantLeTour && fenetre.RichTextBox1.ifMade())
        fenetre.RichTextBox1->loadFile(QString());
    if (!pageEffetOuSecret(fenetre.titrepage))
        return;
    const TrickInfo* tour = fenetre.trickInfo(fenetre.runningTrick());
    if (!tour || tour->code() != fenetre.codetour)
        return;
    const std::vector<int>& sansDocument = documents.toursSansDocument;
    if (std::find(sansDocument.begin(), sansDocument.end(), tour->number) != sansDocument.end())
        return;
    imprimerDocument(fenetre, QStringLiteral("doc\\toura%1.rtf").arg(tour->number),
                     QStringLiteral("Tour N° %1").arg(tour->number));
}

void imprimerLaBibliographie(FenetreTour& fenetre, const DocumentsImprimes& documents)
{
    if (documents.bibliographieDepuisTouteFenetre || fenetre.titrepage == QLatin1String("BIBLIOGRAPHIE :"))
        imprimerDocument(fenetre, documents.bibliographie, QStringLiteral("Bibliographie"));
}

} // namespace

void installPrinting(FenetreTour& fenetre, DocumentsImprimes documents)
{
    FenetreTour* f = &fenetre;
    fenetre.setCommand(QStringLiteral("OPTIONSPRINTTOUR"), [f, documents] { imprimerLeTour(*f, documents); });
    fenetre.setCommand(QStringLiteral("OPTIONSPRINTBIBLIO"),
                       [f, documents] { imprimerLaBibliographie(*f, documents); });
}

} // namespace app
