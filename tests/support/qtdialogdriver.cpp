#include "support/qtdialogdriver.h"
#include "platform/qtdialogs.h"
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <memory>

namespace testsupport {
namespace {

void whenDialogIsReady(std::function<void(QWidget*)> act, bool waitForPresses, QObject* owner)
{
    auto* poll = new QTimer(owner);
    poll->setInterval(5);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, act, tries, waitForPresses] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog->isVisible() && (!waitForPresses || platform::takesPresses(*dialog))) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        } else if (++*tries > 2000) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
}

} // namespace

void whenDialogShows(std::function<void(QWidget*)> act, QObject* owner)
{
    whenDialogIsReady(std::move(act), true, owner);
}

void asSoonAsDialogShows(std::function<void(QWidget*)> act, QObject* owner)
{
    whenDialogIsReady(std::move(act), false, owner);
}

QWidget* keyboardTarget(QWidget* dialog)
{
    return dialog->focusWidget() ? dialog->focusWidget() : dialog;
}

QPushButton* buttonCaptioned(QWidget* dialog, const QString& caption)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isVisible() && button->text() == caption)
            return button;
    return nullptr;
}

} // namespace testsupport
