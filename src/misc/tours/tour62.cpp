// N°62 "Astro-coïncidence": the spectator's zodiac sign, typed in a box, turns up on its
// wheel beside the legend of the twelve signs; the rest of the trick is the magician's
// reckoning with the spectator's telephone number (the calculator command serves here).
#include "misc/tours/tour62.h"
#include "misc/form2.h"
#include "platform/controls.h"
#include "platform/services.h"
#include <array>

namespace misc {

namespace {

constexpr int kTour = 62;

struct Signe62 {
    std::array<const char*, 3> reponses;
    int roue;
};

const std::array<Signe62, 12> signes62 = {{
    {{"BELIER", "bélier", "Bélier"}, 385},
    {{"TAUREAU", "taureau", "Taureau"}, 386},
    {{"GEMEAUX", "gémeaux", "Gémeaux"}, 387},
    {{"CANCER", "cancer", "Cancer"}, 388},
    {{"LION", "lion", "Lion"}, 389},
    {{"VIERGE", "vierge", "Vierge"}, 390},
    {{"BALANCE", "balance", "Balance"}, 391},
    {{"SCORPION", "scorpion", "Scorpion"}, 392},
    {{"SAGITTAIRE", "sagittaire", "Sagittaire"}, 393},
    {{"CAPRICORNE", "capricorne", "Capricorne"}, 394},
    {{"VERSEAU", "verseau", "Verseau"}, 395},
    {{"POISSON", "poisson", "Poisson"}, 396},
}};

const char* const question62 = "Quel est votre signe du zodiaque ?\n(Bélier - Taureau - \nGémeaux -Cancer - \n"
                               "Lion - Vierge -\nBalance - Scorpion -\nSagittaire - Capricorne -\nVerseau - Poisson.)";
const char* const refus62 = "Veuillez recommencer car votre saisie n'est pas correcte.";

} // namespace

int roue62(const QString& reponse)
{
    for (const Signe62& signe : signes62)
        for (const char* accepte : signe.reponses)
            if (reponse == QString::fromUtf8(accepte))
                return signe.roue;
    return 0;
}

void installerTour62(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        platform::ImageControl& roue = *fenetre.card(QStringLiteral("cardjs"));
        roue.setStretch(false);
        roue.move(100, 70);

        platform::Dialogs& dialogues = *platform::services().dialogs;
        fenetre.textemessage = QString::fromUtf8(question62);
        const int bitmap = roue62(dialogues.inputBox(fenetre.textemessage, QStringLiteral("Question")));
        if (bitmap != 0) {
            roue.setBitmap(bitmap);
            roue.show();
        } else {
            fenetre.textemessage = QString::fromUtf8(refus62);
            dialogues.msgBox(fenetre.textemessage, 16, QStringLiteral("Info!"));
        }

        // The legend stands against the window's right edge, whatever the answer.
        platform::Surface& legende = *fenetre.imagepage;
        legende.hide();
        legende.setAutoSize(true);
        legende.move(fenetre.client->width() - 200, 70);
        legende.setBackColor(Qt::black);
        legende.setBitmap(398);
        legende.show();
        legende.raise();
    });
}

} // namespace misc
