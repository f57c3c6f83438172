// N°113 "Les 4 as de l'expert": whatever number from 11 to 19 the spectator deals, adding its
// digits and dealing again turns up an ace; the four aces then lie on the page.
// Played wholly in its start.
#include "app/numberinput.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "platform/services.h"

namespace cards {

namespace {

constexpr int kTour = 113;

const QString titre = QStringLiteral("Instruction ");
const QString refus = QStringLiteral("Veuillez recommencer car vous n'avez pas rentré un nombre de 11 à 19.");

const CardLayout quatreAs = {
    {"cardas", 50, 150}, {"cardah", 150, 150}, {"cardac", 50, 280}, {"cardad", 150, 280},
};

void montrerLesAs(Cartes& fenetre)
{
    platform::Surface& page = *fenetre.page;
    const QColor ombre(78, 118, 112);
    page.setFillColor(ombre);
    page.setFillStyle(0);
    for (const CardPlace& as : quatreAs) {
        layCard(fenetre, as, Face::Up, Stacking::AsLaid);
        // The shadow lies under the card, 5 pixels right and down: only its edges show.
        page.filledBox(as.left + 5, as.top + 5, as.left + 73, as.top + 99, ombre);
    }
}

void jouer(Cartes& fenetre)
{
    platform::Dialogs& boites = *platform::services().dialogs;
    boites.msgBox(QStringLiteral("Pour faire ce tour, vous devez disposer d'un jeu de cartes."), 0, titre);
    const app::TypedNumber reponse = app::readTypedNumber(
        boites.inputBox(QStringLiteral("Veuillez entrer un nombre de 11 à 19. "), QStringLiteral("Question "),
                        QStringLiteral("11")));
    if (!reponse.isNumber()) {
        boites.msgBox(refus, 0, titre);
        return;
    }
    if (const std::optional<int> nombre = reponse.wholeBetween(11, 19)) {
        const int unites = *nombre - 10;
        const int somme = unites + 1;
        boites.msgBox(QStringLiteral("Veuillez distribuer sur la table %1 cartes en les comptant une par une. ")
                          .arg(*nombre),
                      0, titre);
        boites.msgBox(QStringLiteral("%1 est composé de 1 et %2 qui additionnés font %3. Reprenez votre petit "
                                     "paquet de %1 cartes en main et distribuez %3 cartes.")
                          .arg(*nombre)
                          .arg(unites)
                          .arg(somme),
                      0, titre);
        boites.msgBox(QStringLiteral("Retournez la dernière carte distribuée, c'est un as."), 0, titre);
        montrerLesAs(fenetre);
    } else {
        // Any number but 11 to 19 is refused, the negative, huge and fractional ones too.
        boites.msgBox(refus, 0, titre);
    }
    showImagepage(fenetre, 109, 300, 49);
}

} // namespace

void installerTour113(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        jouer(fenetre);
    });
}

} // namespace cards
