#include "misc/barreonglets.h"
#include "misc/saisiepage.h"
#include "platform/surface.h"
#include <QColor>

namespace misc {

namespace {
const QColor kBleuOnglet(20, 20, 255);
const QColor kMagentaClair(255, 0, 255);   // palette colour 13
constexpr int kLigneInvisible = 5;
constexpr int kLignePleine = 0;
} // namespace

QRect onglet(int k)
{
    const int gauche = 29 + 80 * (k - 1);
    return QRect(QPoint(gauche, 380), QPoint(gauche + 80, 410));
}

int ongletSous(QPointF point)
{
    for (int k = 1; k <= nombreOnglets; ++k)
        if (dansZone(onglet(k), float(point.x()), float(point.y())))
            return k;
    return 0;
}

void barreonglets(platform::Surface& page, int allume)
{
    page.setDrawWidth(1);
    page.setDrawStyle(kLigneInvisible);
    for (int k = 1; k <= nombreOnglets; ++k) {
        const QRect r = onglet(k);
        page.filledBox(r.left(), r.top(), r.right(), r.bottom(), k == allume ? kMagentaClair : kBleuOnglet);
    }
    page.setDrawStyle(kLignePleine);
}

} // namespace misc
