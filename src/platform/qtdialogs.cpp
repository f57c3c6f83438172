#include "platform/qtdialogs.h"
#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <vector>

namespace platform {
namespace {

// The low bits of a style choose the buttons, the next ones the icon.
enum ButtonSet { OkOnly = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4 };

struct ButtonSpec {
    const char* caption;
    QMessageBox::ButtonRole role;
    int answer;
};

std::vector<ButtonSpec> buttonsOf(int style)
{
    static const ButtonSpec ok{"OK", QMessageBox::AcceptRole, AnswerOk};
    static const ButtonSpec cancel{"Annuler", QMessageBox::RejectRole, AnswerCancel};
    static const ButtonSpec yes{"Oui", QMessageBox::YesRole, AnswerYes};
    static const ButtonSpec no{"Non", QMessageBox::NoRole, AnswerNo};
    switch (style & 0x7) {
    case OkCancel: return {ok, cancel};
    case YesNoCancel: return {yes, no, cancel};
    case YesNo: return {yes, no};
    default: return {ok};
    }
}

QMessageBox::Icon iconOf(int style)
{
    switch (style & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Qt refuses to close a box without an escape button; the original answered Cancel
// whenever the box was closed from its title bar, whatever its buttons.
class ClosableMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool closedByUser = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        closedByUser = true;
        QDialog::closeEvent(event);
    }
};

// A box given its place stands there, its frame's corner at that point of the screen.
void place(QWidget& box, std::optional<QPoint> at)
{
    if (!at)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    box.move((screen ? screen->geometry().topLeft() : QPoint()) + *at);
}

QString askText(const QString& prompt, const QString& title, const QString& defaultText, bool masked,
                std::optional<QPoint> at = {})
{
    QInputDialog dialog(QApplication::activeWindow());
    place(dialog, at);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuler"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

} // namespace

int QtDialogs::showMsgBox(const QString& prompt, int style, const QString& title, std::optional<QPoint> at)
{
    ClosableMessageBox box(QApplication::activeWindow());
    place(box, at);
    box.setWindowTitle(title);
    box.setText(prompt);
    box.setIcon(iconOf(style));
    std::vector<std::pair<QAbstractButton*, int>> answers;
    for (const ButtonSpec& spec : buttonsOf(style)) {
        QPushButton* button = box.addButton(QString::fromUtf8(spec.caption), spec.role);
        answers.emplace_back(button, spec.answer);
        if (spec.answer == AnswerCancel)
            box.setEscapeButton(button);
    }
    box.setDefaultButton(qobject_cast<QPushButton*>(answers.front().first));
    box.exec();
    if (box.closedByUser)
        return AnswerCancel;
    for (const auto& [button, answer] : answers)
        if (box.clickedButton() == button)
            return answer;
    return AnswerCancel;
}

QString QtDialogs::showInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                std::optional<QPoint> at)
{
    return askText(prompt, title, defaultText, false, at);
}

QString QtDialogs::showSecretInputBox(const QString& prompt, const QString& title)
{
    return askText(prompt, title, {}, true);
}

void QtDialogs::beep()
{
    QApplication::beep();
}

} // namespace platform
