#include "app/printing.h"
#include "app/fenetretour.h"
#include <algorithm>

namespace app {

namespace {

// The headings of the Effet and Secret pages, as the trick windows share them.
bool isEffectOrSecretPage(const QString& titrepage)
{
    static const QStringList headings = {
        QStringLiteral("EFFET :"),  QStringLiteral("EFFET (suite) :"),  QStringLiteral("EFFET (fin) :"),
        QStringLiteral("SECRET :"), QStringLiteral("SECRET (suite) :"), QStringLiteral("SECRET (fin) :"),
    };
    return headings.contains(titrepage);
}

// A missing document has already been reported by the viewer; a printer that fails or is
// cancelled leaves nothing more to do.
void printDocument(FenetreTour& fenetre, const QString& document, const QString& jobName)
{
    if (fenetre.RichTextBox1->loadFile(document))
        fenetre.RichTextBox1->printContents(jobName);
}

void printTrick(FenetreTour& fenetre, const PrintedDocuments& documents)
{
    // A viewer not made yet holds nothing to empty.
    if (documents.clearViewerBeforeTrick && fenetre.RichTextBox1.ifMade())
        fenetre.RichTextBox1->loadFile(QString());
    if (!isEffectOrSecretPage(fenetre.titrepage))
        return;
    const TrickInfo* tour = fenetre.trickInfo(fenetre.runningTrick());
    if (!tour || tour->code() != fenetre.codetour)
        return;
    const std::vector<int>& withoutDocument = documents.tricksWithoutDocument;
    if (std::find(withoutDocument.begin(), withoutDocument.end(), tour->number) != withoutDocument.end())
        return;
    printDocument(fenetre, QStringLiteral("doc\\toura%1.rtf").arg(tour->number),
                     QStringLiteral("Tour N° %1").arg(tour->number));
}

void printBibliography(FenetreTour& fenetre, const PrintedDocuments& documents)
{
    if (documents.bibliographyFromAnyScreen || fenetre.titrepage == QLatin1String("BIBLIOGRAPHIE :"))
        printDocument(fenetre, documents.bibliography, QStringLiteral("Bibliographie"));
}

} // namespace

void installPrinting(FenetreTour& fenetre, PrintedDocuments documents)
{
    FenetreTour* f = &fenetre;
    fenetre.setCommand(QStringLiteral("OPTIONSPRINTTOUR"), [f, documents] { printTrick(*f, documents); });
    fenetre.setCommand(QStringLiteral("OPTIONSPRINTBIBLIO"),
                       [f, documents] { printBibliography(*f, documents); });
}

} // namespace app
