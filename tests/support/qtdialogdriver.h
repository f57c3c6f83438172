#pragma once
// The program's real Qt dialogs, driven as a person drives them: act on the next modal box
// once it is on the screen, find its buttons by their captions.
#include <QString>
#include <functional>

class QPushButton;
class QWidget;

namespace testsupport {

// Acts on the next modal dialog once it is on screen.
void whenDialogShows(std::function<void(QWidget*)> act);
// The shown button of the dialog with this caption; null when there is none.
QPushButton* buttonCaptioned(QWidget* dialog, const QString& caption);

} // namespace testsupport
