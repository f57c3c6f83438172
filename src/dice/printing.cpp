#include "dice/printing.h"
#include "app/printing.h"
#include "dice/deajouer.h"

namespace dice {

void installPrinting(Deajouer& window)
{
    // Every dice trick has its document; the bibliography prints whatever screen is shown.
    app::DocumentsImprimes documents;
    documents.bibliographie = QStringLiteral("doc\\biblio04.rtf");
    documents.bibliographieDepuisTouteFenetre = true;
    app::installPrinting(window, documents);
}

} // namespace dice
