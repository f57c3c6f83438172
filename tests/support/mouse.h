#pragma once
// Mouse gestures on controls, made with QTest events as a person makes them: either sent to
// the control itself, or at a point of its window so that Qt's hit testing takes part.
#include <QPoint>
#include <Qt>

class QWidget;

namespace testsupport {

// Press and release at the control's centre, sent to the control: a click on a picture
// button of a panel, as a person's click ends.
void clickCentre(QWidget* control, Qt::MouseButton button = Qt::LeftButton);

// A point of the window where the pointer is over this control and nothing in front of it
// (fails the test when there is none).
QPoint pointOver(QWidget* window, QWidget* control);

// Gestures at pointOver(window, control), through the window.
void hoverOver(QWidget* window, QWidget* control);
void pressOver(QWidget* window, QWidget* control, Qt::MouseButton button = Qt::LeftButton);
void releaseOver(QWidget* window, QWidget* control, Qt::MouseButton button = Qt::LeftButton);
void clickOver(QWidget* window, QWidget* control, Qt::MouseButton button = Qt::LeftButton);

} // namespace testsupport
