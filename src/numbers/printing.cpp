#include "numbers/printing.h"
#include "app/printing.h"
#include "numbers/chiffres.h"

namespace numbers {

void installPrinting(Chiffres& window)
{
    // Every number trick has its document.
    app::PrintedDocuments documents;
    documents.bibliography = QStringLiteral("doc\\biblio03.rtf");
    app::installPrinting(window, documents);
}

} // namespace numbers
