#pragma once
// Pointer moves and button presses on a trick window's panels, through the window as a
// person makes them, and what the panels then show.
#include "app/fenetretour.h"
#include "platform/bitmaps.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <map>

namespace cadre {

// A point of the window where the pointer is over this control and nothing in front of it.
inline QPoint pointSur(app::FenetreTour* w, QWidget* control)
{
    const QRect r = control->rect();
    for (int y = r.height() / 2; y < r.height(); y += 2)
        for (int x = r.width() / 2; x < r.width(); x += 2) {
            const QPoint at = control->mapTo(w, QPoint(x, y));
            QWidget* under = w->childAt(at);
            if (under == control)
                return at;
        }
    for (int y = 0; y < r.height(); y += 2)
        for (int x = 0; x < r.width(); x += 2) {
            const QPoint at = control->mapTo(w, QPoint(x, y));
            if (w->childAt(at) == control)
                return at;
        }
    ADD_FAILURE() << "no point of " << control->objectName().toStdString() << " is in front";
    return control->mapTo(w, r.center());
}

inline void survoler(app::FenetreTour* w, QWidget* control)
{
    QTest::mouseMove(w->windowHandle(), pointSur(w, control));
    QApplication::processEvents();
}

inline void appuyer(app::FenetreTour* w, QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(w->windowHandle(), button, {}, pointSur(w, control));
}

inline void relacher(app::FenetreTour* w, QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(w->windowHandle(), button, {}, pointSur(w, control));
}

inline void cliquer(app::FenetreTour* w, QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = pointSur(w, control);
    QTest::mousePress(w->windowHandle(), button, {}, at);
    QTest::mouseRelease(w->windowHandle(), button, {}, at);
}

// The bitmap number a panel button shows, 0 when none of the frame's pictures.
inline int image(QWidget* control)
{
    if (auto* img = qobject_cast<platform::ImageControl*>(control))
        return img->bitmapNumber();
    auto* surface = qobject_cast<platform::Surface*>(control);
    if (!surface)
        return 0;
    static std::map<int, QImage> pictures;
    const QImage shown = surface->picture();
    for (int n = 115; n <= 216; ++n) {
        auto found = pictures.find(n);
        if (found == pictures.end())
            found = pictures.emplace(n, platform::bitmap(n).convertToFormat(QImage::Format_ARGB32)).first;
        if (!found->second.isNull() && found->second == shown)
            return n;
    }
    return 0;
}

} // namespace cadre
