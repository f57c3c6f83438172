#include "cards/printing.h"
#include "app/printing.h"
#include "cards/cartes.h"

namespace cards {

void installPrinting(Cartes& fenetre)
{
    app::installPrinting(fenetre, {.bibliographie = QStringLiteral("doc\\biblio02.rtf"),
                                       .viderLeVisualiseurAvantLeTour = true,
                                       .toursSansDocument = {132, 133}});
}

} // namespace cards
