#include "dice/impression.h"
#include "app/printing.h"
#include "dice/deajouer.h"

namespace dice {

void installPrinting(Deajouer& fenetre)
{
    // Every dice trick has its document; the bibliography prints whatever screen is shown.
    app::DocumentsImprimes documents;
    documents.bibliographie = QStringLiteral("doc\\biblio04.rtf");
    documents.bibliographieDepuisTouteFenetre = true;
    app::installPrinting(fenetre, documents);
}

} // namespace dice
