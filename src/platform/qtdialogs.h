#pragma once
// Message and input boxes on Qt, with the button sets and answers of the original
// style numbers and French button captions.
#include "platform/services.h"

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

} // namespace platform
