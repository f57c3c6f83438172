#include "dice/impression.h"
#include "app/printing.h"
#include "dice/deajouer.h"

namespace dice {

void installerImpression(Deajouer& fenetre)
{
    // Every dice trick has its document; the bibliography prints whatever screen is shown.
    app::DocumentsImprimes documents;
    documents.bibliographie = QStringLiteral("doc\\biblio04.rtf");
    documents.bibliographieDepuisTouteFenetre = true;
    app::installerImpression(fenetre, documents);
}

} // namespace dice
