/*
 * Fills, places and raises the picture box.
 */
#include "app/imagepage.h"

#include "app/fenetretour.h"

namespace app {

void showImagepage(FenetreTour& window, int bitmap, int dx, int dy)
{
    platform::Surface* box = window.imagepage;
    box->setAutoSize(true);
    box->setBitmap(bitmap);
    // move() counts from the parent, so a box not parented to the page adds the page's position.
    const QPoint origin = box->parentWidget() == window.page ? QPoint(0, 0) : window.page->pos();
    box->move(origin + QPoint(dx, dy));
    box->setVisible(true);
    box->raise();
}

} // namespace app
