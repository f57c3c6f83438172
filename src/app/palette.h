#pragma once
// The colours that mean the same thing wherever they are used.
#include <QColor>

namespace app::palette {

// The text of the pages and trick screens: the page reset leaves it as the fore colour,
// and a screen that prints in another colour comes back to it.
inline const QColor pageText(78, 118, 112);

} // namespace app::palette
