#include "app/imagepage.h"

#include "app/fenetretour.h"

namespace app {

void showImagepage(FenetreTour& fenetre, int bitmap, int dx, int dy)
{
    platform::Surface* boite = fenetre.imagepage;
    boite->setAutoSize(true);
    boite->setBitmap(bitmap);
    const QPoint origine = boite->parentWidget() == fenetre.page ? QPoint(0, 0) : fenetre.page->pos();
    boite->move(origine + QPoint(dx, dy));
    boite->setVisible(true);
    boite->raise();
}

} // namespace app
