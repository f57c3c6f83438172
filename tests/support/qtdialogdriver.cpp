#include "support/qtdialogdriver.h"
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <memory>

namespace testsupport {

void whenDialogShows(std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, act, tries] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog->isVisible()) {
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

QPushButton* buttonCaptioned(QWidget* dialog, const QString& caption)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isVisible() && button->text() == caption)
            return button;
    return nullptr;
}

} // namespace testsupport
