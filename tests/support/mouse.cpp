#include "support/mouse.h"
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace testsupport {

void clickCentre(QWidget* control, Qt::MouseButton button)
{
    const QPoint centre = control->rect().center();
    QTest::mousePress(control, button, Qt::NoModifier, centre);
    QTest::mouseRelease(control, button, Qt::NoModifier, centre);
}

QPoint pointOver(QWidget* window, QWidget* control)
{
    // The lower right quarter first: a panel's label or picture often covers the rest.
    const QRect r = control->rect();
    for (int y = r.height() / 2; y < r.height(); y += 2)
        for (int x = r.width() / 2; x < r.width(); x += 2) {
            const QPoint at = control->mapTo(window, QPoint(x, y));
            if (window->childAt(at) == control)
                return at;
        }
    for (int y = 0; y < r.height(); y += 2)
        for (int x = 0; x < r.width(); x += 2) {
            const QPoint at = control->mapTo(window, QPoint(x, y));
            if (window->childAt(at) == control)
                return at;
        }
    ADD_FAILURE() << "no point of " << control->objectName().toStdString() << " is in front";
    return control->mapTo(window, r.center());
}

void hoverOver(QWidget* window, QWidget* control)
{
    QTest::mouseMove(window->windowHandle(), pointOver(window, control));
    QApplication::processEvents();
}

void pressOver(QWidget* window, QWidget* control, Qt::MouseButton button)
{
    QTest::mousePress(window->windowHandle(), button, {}, pointOver(window, control));
}

void releaseOver(QWidget* window, QWidget* control, Qt::MouseButton button)
{
    QTest::mouseRelease(window->windowHandle(), button, {}, pointOver(window, control));
}

void clickOver(QWidget* window, QWidget* control, Qt::MouseButton button)
{
    const QPoint at = pointOver(window, control);
    QTest::mousePress(window->windowHandle(), button, {}, at);
    QTest::mouseRelease(window->windowHandle(), button, {}, at);
}

} // namespace testsupport
