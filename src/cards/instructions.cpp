#include "cards/instructions.h"
#include "platform/services.h"

namespace cards {

QString instructionsTitle(Recipient recipient)
{
    return recipient == Recipient::Magician ? QStringLiteral("Instructions pour le magicien")
                                                  : QStringLiteral("Instructions pour le spectateur");
}

bool playInstructions(const std::vector<InstructionStep>& steps)
{
    platform::Dialogs& dialogs = *platform::services().dialogs;
    if (dialogs.msgBox(QStringLiteral(" Voulez-vous commencer ?"), 33, instructionsTitle(Recipient::Magician))
        != platform::AnswerOk)
        return false;
    for (const InstructionStep& step : steps) {
        dialogs.msgBox(QString::fromUtf8(step.text), 64, instructionsTitle(step.recipient));
        if (step.then)
            step.then();
    }
    return true;
}

} // namespace cards
