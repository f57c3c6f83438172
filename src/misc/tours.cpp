#include "misc/tours.h"
#include "misc/form2.h"
#include "misc/imagessecretes.h"
#include "misc/registre.h"

namespace misc {

bool tourConstruit(int numero)
{
    for (const app::Registration<Form2>& row : registre())
        if (row.number == numero)
            return row.installer != nullptr;
    return false;
}

void installTricks(Form2& fenetre)
{
    app::installTricks(fenetre, registre());
    // After the tricks' own, so that they add to what the installers gave.
    installerImagesSecretes(fenetre);
}

} // namespace misc
