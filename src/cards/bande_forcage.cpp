#include "cards/bande_forcage.h"
#include "cards/cartes.h"

namespace cards {

void ecranForce(Cartes& fenetre, const QString& caption)
{
    fenetre.setTitrefenetre(caption);
    fenetre.titrepage.clear();
    fenetre.preparerpage();
}

} // namespace cards
