// N°131 "Le chapeau du lapin": three top hats; pressing one brings the rabbit out of it
// while the button is held; on release the hat looks empty again, but a dot too small for
// the audience to notice now marks its lining for the magician.
#include "misc/form2.h"
#include "platform/controls.h"
#include <array>

namespace misc {

namespace {

constexpr int kTour = 131;

const std::array<const char*, 3> chapeaux131 = {"cardqh", "cardqs", "cardqd"};
constexpr int chapeauVide = 112;
constexpr int lapin = 113;
constexpr int chapeauMarque = 114;

bool estChapeau(const QString& image)
{
    for (const char* chapeau : chapeaux131)
        if (image == QLatin1String(chapeau))
            return true;
    return false;
}

void reagir(Form2& fenetre, const QString& image, const app::MouseEvent& evenement)
{
    if (!estChapeau(image) || !onStartScreen(fenetre, kTour))
        return;
    if (evenement.kind == app::MouseEvent::Down && evenement.button == platform::LeftButton) {
        // The other hats lose any dot an earlier release gave them.
        for (const char* chapeau : chapeaux131)
            fenetre.card(QLatin1String(chapeau))->setBitmap(image == QLatin1String(chapeau) ? lapin : chapeauVide);
        fenetre.playSound(QStringLiteral("sound\\ringin.wav"));
    } else if (evenement.kind == app::MouseEvent::Up) {
        fenetre.card(image)->setBitmap(chapeauMarque);
    }
}

} // namespace

void installerTour131(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        const int gauches[] = {50, 250, 450};
        for (std::size_t k = 0; k < chapeaux131.size(); ++k) {
            platform::ImageControl& chapeau = *fenetre.card(QLatin1String(chapeaux131[k]));
            chapeau.setBitmap(chapeauVide);
            chapeau.setStretch(false);
            chapeau.move(gauches[k], 100);
            chapeau.show();
        }
    });
    fenetre.trick(kTour).image = [&fenetre](const QString& image, const app::MouseEvent& evenement) {
        reagir(fenetre, image, evenement);
    };
}

} // namespace misc
