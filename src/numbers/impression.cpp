// The number window's two print commands. Their menu items and the print button stay
// hidden: nothing in the window offers them, but they answer when run.
#include "app/printing.h"
#include "numbers/chiffres.h"
#include "numbers/pageschiffres.h"

namespace numbers {

void installerImpressionChiffres(Chiffres& fenetre)
{
    // Every number trick has its document.
    app::DocumentsImprimes documents;
    documents.bibliographie = QStringLiteral("doc\\biblio03.rtf");
    app::installPrinting(fenetre, documents);
}

} // namespace numbers
