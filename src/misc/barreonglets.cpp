#include "misc/barreonglets.h"
#include "misc/pageinput.h"
#include "platform/surface.h"
#include <QColor>

namespace misc {

namespace {
const QColor kTabBlue(20, 20, 255);
const QColor kLightMagenta(255, 0, 255);   // palette colour 13
constexpr int kInvisibleLine = 5;
constexpr int kSolidLine = 0;
} // namespace

QRect tabBox(int k)
{
    const int gauche = 29 + 80 * (k - 1);
    return QRect(QPoint(gauche, 380), QPoint(gauche + 80, 410));
}

int tabUnder(QPointF point)
{
    for (int k = 1; k <= kTabCount; ++k)
        if (strictlyInside(tabBox(k), float(point.x()), float(point.y())))
            return k;
    return 0;
}

void barreonglets(platform::Surface& page, int litTab)
{
    page.setDrawWidth(1);
    page.setDrawStyle(kInvisibleLine);
    for (int k = 1; k <= kTabCount; ++k) {
        const QRect r = tabBox(k);
        page.filledBox(r.left(), r.top(), r.right(), r.bottom(), k == litTab ? kLightMagenta : kTabBlue);
    }
    page.setDrawStyle(kSolidLine);
}

} // namespace misc
