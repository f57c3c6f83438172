#include "cards/printing.h"
#include "app/printing.h"
#include "cards/cartes.h"

namespace cards {

void installPrinting(Cartes& fenetre)
{
    app::installPrinting(fenetre, {.bibliography = QStringLiteral("doc\\biblio02.rtf"),
                                       .clearViewerBeforeTrick = true,
                                       .tricksWithoutDocument = {132, 133}});
}

} // namespace cards
