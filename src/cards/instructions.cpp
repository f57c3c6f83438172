#include "cards/instructions.h"
#include "platform/services.h"
#include "platform/surface.h"

namespace cards {

QString instructionsTitle(Recipient recipient)
{
    return recipient == Recipient::Magician ? QStringLiteral("Instructions pour le magicien")
                                                  : QStringLiteral("Instructions pour le spectateur");
}

bool playInstructions(const std::vector<InstructionStep>& steps, const platform::Surface* page)
{
    platform::Dialogs& dialogs = *platform::services().dialogs;
    if (dialogs.msgBox(QStringLiteral(" Voulez-vous commencer ?"), 33, instructionsTitle(Recipient::Magician))
        != platform::AnswerOk)
        return false;
    for (const InstructionStep& step : steps) {
        std::optional<QPoint> at;
        if (step.onPage && page)
            at = page->onScreen(*step.onPage);
        dialogs.msgBox(QString::fromUtf8(step.text), 64, instructionsTitle(step.recipient), at);
        if (step.then)
            step.then();
    }
    return true;
}

} // namespace cards
