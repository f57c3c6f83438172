#include "platform/qtdialogs.h"
#include "platform/events.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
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

constexpr char strayInputGuardName[] = "strayInputGuard";

// A box often opens where the one before it stood, under the pointer and the keyboard of
// someone still answering that one: the second press of a habitual double click, or the
// repeats of a key held down, would answer it unread. Until the double-click time has
// passed since it showed, the box takes no press; and it never takes a repeat of a key
// that answers it. A held Backspace or digit still repeats in its text, as in any field.
class StrayInputGuard : public QObject {
public:
    explicit StrayInputGuard(QDialog& box) : QObject(&box), box_(box)
    {
        setObjectName(QLatin1String(strayInputGuardName));
        settling_.setSingleShot(true);
        // Never before the double-click time, however the timers are grouped.
        settling_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&settling_, &QTimer::timeout, this, [this] { takesPresses_ = true; });
        // Presses go to the box's buttons and field, created before or while it shows.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~StrayInputGuard() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool takesPresses() const { return takesPresses_; }

protected:
    // Every event of the program passes here while the box is open: all but a few are let
    // through before anything is asked of their receiver.
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (receiver == &box_ && !settling_.isActive() && !takesPresses_)
                settling_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
            return false;
        case QEvent::KeyRelease:
            // A repeat's release may come to whatever has the focus; the press that follows
            // it is told by its timestamp.
            keyRepeats_.isRepeat(*static_cast<QKeyEvent*>(event));
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
            break;
        default:
            return false;
        }
        const auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget || widget->window() != &box_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
            if (takesPresses_) {
                // A release of the stray press that never came must not take this one's.
                strayButtons_ &= ~button;
                return false;
            }
            // Its release, which would end a press on a button, goes with it.
            strayButtons_ |= button;
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
            if (!(strayButtons_ & button))
                return false;
            strayButtons_ &= ~button;
            return true;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            return keyRepeats_.isRepeat(*key) && answers(*key, *widget);
        }
        default:
            return false;
        }
    }

private:
    // Return and Enter take the default button, Escape cancels, Space presses the button
    // that has the focus; in the text field Space is a character like any other.
    static bool answers(const QKeyEvent& key, const QWidget& target)
    {
        switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return true;
        case Qt::Key_Space:
            return qobject_cast<const QAbstractButton*>(&target) != nullptr;
        default:
            return false;
        }
    }

    QDialog& box_;
    KeyRepeats keyRepeats_;
    QTimer settling_;
    bool takesPresses_ = false;
    Qt::MouseButtons strayButtons_;
};

// Shows the box until it is answered, keeping from it what was meant for what stood there before.
int showUntilAnswered(QDialog& box)
{
    StrayInputGuard guard(box);
    return box.exec();
}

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
    if (showUntilAnswered(dialog) != QDialog::Accepted)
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
    showUntilAnswered(box);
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

bool takesPresses(const QWidget& box)
{
    const auto* guard = dynamic_cast<const StrayInputGuard*>(
        box.findChild<QObject*>(QLatin1String(strayInputGuardName), Qt::FindDirectChildrenOnly));
    return !guard || guard->takesPresses();
}

void QtDialogs::beep()
{
    QApplication::beep();
}

} // namespace platform
