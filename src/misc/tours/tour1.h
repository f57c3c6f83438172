#pragma once
// N°1 "Prédiction": what its secret page shows once its picture is clicked.
#include "app/pages/pageformat.h"

namespace misc {

// The small magician a click on the prediction panel puts beside the secret page, at the
// page's top right: the page's lines keep clear of it.
const app::pages::Picture& magicienDuSecret1();

} // namespace misc
