#pragma once
// Message and input boxes on Qt, with the button sets and answers of the original
// style numbers and French button captions. A box takes no press until the double-click
// time has passed since it showed, and no repeat of a held key that answers it (Return,
// Enter, Escape, Space on its button): those were meant for what stood there before.
#include "platform/services.h"

class QWidget;

namespace platform {

class QtDialogs : public Dialogs {
public:
    void beep() override;

protected:
    int showMsgBox(const QString& prompt, int style, const QString& title, std::optional<QPoint> at) override;
    QString showInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                         std::optional<QPoint> at) override;
    QString showSecretInputBox(const QString& prompt, const QString& title) override;
};

// Whether a box shown by QtDialogs takes presses yet (any other widget always does).
bool takesPresses(const QWidget& box);

} // namespace platform
