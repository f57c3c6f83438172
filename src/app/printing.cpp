#include "app/printing.h"
#include "app/fenetretour.h"
#include "platform/controls.h"
#include "platform/documentviewer.h"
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
void printDocument(FenetreTour& window, const QString& document, const QString& jobName)
{
    if (window.RichTextBox1->loadFile(document))
        window.RichTextBox1->printContents(jobName);
}

void printTrick(FenetreTour& window, const PrintedDocuments& documents)
{
    // A viewer not made yet holds nothing to empty.
    if (documents.clearViewerBeforeTrick && window.RichTextBox1.ifMade())
        window.RichTextBox1->loadFile(QString());
    if (!isEffectOrSecretPage(window.titrepage))
        return;
    const TrickInfo* trick = window.trickInfo(window.runningTrick());
    if (!trick || trick->code() != window.codetour)
        return;
    const std::vector<int>& withoutDocument = documents.tricksWithoutDocument;
    if (std::find(withoutDocument.begin(), withoutDocument.end(), trick->number) != withoutDocument.end())
        return;
    printDocument(window, QStringLiteral("doc\\toura%1.rtf").arg(trick->number),
                     QStringLiteral("Tour N° %1").arg(trick->number));
}

void printBibliography(FenetreTour& window, const PrintedDocuments& documents)
{
    if (documents.bibliographyFromAnyScreen || window.titrepage == QLatin1String("BIBLIOGRAPHIE :"))
        printDocument(window, documents.bibliography, QStringLiteral("Bibliographie"));
}

} // namespace

void installPrinting(FenetreTour& window, PrintedDocuments documents)
{
    FenetreTour* f = &window;
    window.setCommand(QStringLiteral("OPTIONSPRINTTOUR"), [f, documents] { printTrick(*f, documents); });
    window.setCommand(QStringLiteral("OPTIONSPRINTBIBLIO"),
                       [f, documents] { printBibliography(*f, documents); });
}

} // namespace app
