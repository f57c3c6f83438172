// N°134 "La photo psychique": a photograph in nine pieces; pressing a piece shows it in
// negative while the button is held; on release the piece comes back and one black pixel
// on the cue icon of the bottom panel, at the piece's place, tells the magician which
// piece was touched.
#include "misc/form2.h"
#include "platform/controls.h"
#include <array>

namespace misc {

namespace {

constexpr int kTour = 134;

// Pieces k = 1 to 9 in reading order, 1 pixel of black between them.
const std::array<const char*, 9> pieces134 = {"cardjd", "cardkc", "cardqd", "cardjh", "cardkh",
                                              "cardqh", "cardjs", "cardks", "cardqs"};

int piece(const QString& image)
{
    for (std::size_t i = 0; i < pieces134.size(); ++i)
        if (image == QLatin1String(pieces134[i]))
            return int(i) + 1;
    return 0;
}

int photo(int k) { return 511 + k; }
int negatif(int k) { return 520 + k; }
int repere(int k) { return 499 + k; }

void reagir(Form2& fenetre, const QString& image, const app::MouseEvent& evenement)
{
    const int k = piece(image);
    if (k == 0 || !onStartScreen(fenetre, kTour))
        return;
    if (evenement.kind == app::MouseEvent::Down && evenement.button == platform::LeftButton) {
        fenetre.card(image)->setBitmap(negatif(k));
        fenetre.playSound(QStringLiteral("sound\\ringin.wav"));
    } else if (evenement.kind == app::MouseEvent::Up) {
        fenetre.card(image)->setBitmap(photo(k));
        fenetre.Imagebottom[9]->setBitmap(repere(k));
    }
}

} // namespace

void installerTour134(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        for (int k = 1; k <= 9; ++k) {
            platform::ImageControl& morceau = *fenetre.card(QLatin1String(pieces134[std::size_t(k - 1)]));
            morceau.setBitmap(photo(k));
            morceau.setStretch(false);
            morceau.move(80 + 136 * ((k - 1) % 3), 100 + 91 * ((k - 1) / 3));
            morceau.show();
        }
    });
    fenetre.trick(kTour).image = [&fenetre](const QString& image, const app::MouseEvent& evenement) {
        reagir(fenetre, image, evenement);
    };
}

} // namespace misc
