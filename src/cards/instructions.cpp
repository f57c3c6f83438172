#include "cards/instructions.h"
#include "platform/services.h"

namespace cards {

QString titreInstructions(Destinataire destinataire)
{
    return destinataire == Destinataire::Magicien ? QStringLiteral("Instructions pour le magicien")
                                                  : QStringLiteral("Instructions pour le spectateur");
}

bool jouerInstructions(const std::vector<EtapeInstruction>& etapes)
{
    platform::Dialogs& boites = *platform::services().dialogs;
    if (boites.msgBox(QStringLiteral(" Voulez-vous commencer ?"), 33, titreInstructions(Destinataire::Magicien))
        != platform::AnswerOk)
        return false;
    for (const EtapeInstruction& etape : etapes) {
        boites.msgBox(QString::fromUtf8(etape.texte), 64, titreInstructions(etape.destinataire));
        if (etape.ensuite)
            etape.ensuite();
    }
    return true;
}

} // namespace cards
