// N°52 "Le pouvoir de la pensée", the cards: the first card pressed is named to the
// spectator, then the magician gets its coded sentence; every later press, on any card,
// repeats that sentence, so trying other cards gives nothing away.
#include "cards/carddata.h"
#include "cards/cardevents.h"
#include "cards/cartes.h"
#include "cards/instructions.h"
#include "platform/services.h"

namespace cards {

namespace {

constexpr int boiteInformation = 64;
constexpr int boiteQuestion = 32;

void choisirCarte(Cartes& fenetre, const QString& carte)
{
    if (!fenetre.onTrickScreen(52))
        return;
    platform::Dialogs& boites = *platform::services().dialogs;
    // The later step first, so that the press that chooses does not repeat at once.
    if (fenetre.compteurdejeu == QLatin1String("1"))
        boites.msgBox(fenetre.compteur1, boiteInformation, boitemagicien());
    if (fenetre.compteurdejeu == QLatin1String("0")) {
        const Textes52* textes = textes52(carte);
        if (!textes)
            return;
        if (boites.msgBox(textes->spectateur, boiteInformation, boitespectateur()) == platform::AnswerOk) {
            boites.msgBox(textes->magicien, boiteQuestion, boitemagicien());
            fenetre.compteur1 = textes->magicien;
            fenetre.compteurdejeu = QStringLiteral("1");
        }
    }
}

} // namespace

void installerCartes52(Cartes& fenetre)
{
    ReactionsCartes reactions;
    reactions.gauche = [&fenetre](const QString& carte) { choisirCarte(fenetre, carte); };
    installerReactionsCartes(fenetre, 52, std::move(reactions));
}

} // namespace cards
