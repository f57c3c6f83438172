// N°59 "Les prédictions": three magic hats side by side; the magician's keys later pick a
// hat and make a card appear over it.
#include "cards/cardentry.h"
#include "cards/cartes.h"
#include "cards/scenes.h"
#include <array>

namespace cards {

namespace {

constexpr int kTour = 59;

// The slot keys, kept in compteur2: the left edge of a card in front of each ball.
struct Emplacement {
    int code;
    int gauche;
};
constexpr std::array<Emplacement, 3> emplacements = {{{'X', 69}, {'Y', 269}, {'Z', 469}}};

void touche(Cartes& fenetre, int code)
{
    for (const Emplacement& e : emplacements) {
        if (e.code == code) {
            fenetre.compteur2 = keyLetter(code);
            return;
        }
    }
    if (chooseSuit(fenetre, code))
        return;
    const std::optional<QString> rang = rankOfKey(code);
    const QString couleur = chosenSuit(fenetre);
    if (!rang || couleur.isEmpty())
        return;
    for (const Emplacement& e : emplacements)
        if (fenetre.compteur2 == keyLetter(e.code))
            showTypedCard(fenetre, *rang, couleur, e.gauche);
}

} // namespace

void installerTour59(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        fenetre.page->setFocus();
        for (int x : {105, 305, 505})
            drawMagicHat(*fenetre.page, x);
    });
    platform::chainAfter(fenetre.trick(kTour).pageKeyDown, [&fenetre](int code, int) {
        if (fenetre.onTrickScreen(kTour))
            touche(fenetre, code);
    });
}

} // namespace cards
