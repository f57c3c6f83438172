#include "dice/printing.h"
#include "app/printing.h"
#include "dice/deajouer.h"

namespace dice {

void installPrinting(Deajouer& window)
{
    // Every dice trick has its document; the bibliography prints whatever screen is shown.
    app::PrintedDocuments documents;
    documents.bibliography = QStringLiteral("doc\\biblio04.rtf");
    documents.bibliographyFromAnyScreen = true;
    app::installPrinting(window, documents);
}

} // namespace dice
