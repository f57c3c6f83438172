#pragma once
// The program's real Qt dialogs, driven as a person drives them: act on the next modal box
// once it is on the screen, find its buttons by their captions.
#include <QString>
#include <functional>

class QObject;
class QPushButton;
class QWidget;

namespace testsupport {

// Acts on the next modal dialog once it is on screen and takes presses, as a person who
// has read it: a box takes none until the double-click time has passed since it showed.
// With an owner, the wait ends when the owner goes, so that an act that refers to a test's
// own variables never comes after the test (a box that never showed).
void whenDialogShows(std::function<void(QWidget*)> act, QObject* owner = nullptr);
// Acts on it at the first moment it is on screen, where the second press of a double click
// begun on the box before it lands.
void asSoonAsDialogShows(std::function<void(QWidget*)> act, QObject* owner = nullptr);
// Where the keys a person types on the dialog go: its focused button or field, or the
// dialog itself.
QWidget* keyboardTarget(QWidget* dialog);
// The shown button of the dialog with this caption; null when there is none.
QPushButton* buttonCaptioned(QWidget* dialog, const QString& caption);

} // namespace testsupport
