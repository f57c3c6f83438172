// N°133 "Une chance sur 9": six cards dealt at random; the computer works out the addition
// pyramid of their values and shows its last digit to the magician alone, as a dot in the
// cue icon of the bottom panel.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "platform/bitmaps.h"
#include "platform/controls.h"
#include "platform/services.h"
#include <array>
#include <vector>

namespace cards {

namespace {

constexpr int kTour = 133;

// The six heart images that serve as the places of the dealt cards.
const CardLayout& dealPlaces133()
{
    static const CardLayout layout = {
        {"cardah", 0, 140},
        {"card2h", 100, 140},
        {"card3h", 200, 140},
        {"card4h", 300, 140},
        {"card5h", 400, 140},
        {"card6h", 500, 140},
    };
    return layout;
}

// Keeps one digit: the sum of the digits, once more when that gives 10.
int reduire(int somme)
{
    while (somme > 9) {
        int chiffres = 0;
        for (int reste = somme; reste > 0; reste /= 10)
            chiffres += reste % 10;
        somme = chiffres;
    }
    return somme;
}

int sommetPyramide(const std::array<int, 6>& valeurs)
{
    std::vector<int> rangee(valeurs.begin(), valeurs.end());
    while (rangee.size() > 1) {
        std::vector<int> suivante;
        for (std::size_t i = 0; i + 1 < rangee.size(); ++i)
            suivante.push_back(reduire(rangee[i] + rangee[i + 1]));
        rangee = std::move(suivante);
    }
    return rangee.front();
}

// Rank index of imagecarte for a value 1 (ace) to 13 (king).
int rangDe(int valeur)
{
    if (valeur == 1)
        return 9;
    return valeur <= 10 ? valeur - 2 : valeur - 1;
}

} // namespace

void installerTour133(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        const CardLayout& places = dealPlaces133();
        layCards(fenetre, places, Face::Up, Stacking::ToFront);

        // Suits first, then values: twelve draws after one reseed.
        platform::services().random->randomize();
        std::array<int, 6> couleurs{};
        std::array<int, 6> valeurs{};
        for (int& couleur : couleurs)
            couleur = platform::randomWhole(4, 1);
        for (int& valeur : valeurs)
            valeur = platform::randomWhole(13, 1);

        for (std::size_t k = 0; k < places.size(); ++k)
            fenetre.card(QString::fromLatin1(places[k].card))
                ->setBitmap(platform::imagecarte(rangDe(valeurs[k]), couleurs[k] - 1));

        fenetre.Imagebottom[9]->setBitmap(499 + sommetPyramide(valeurs));
    });
}

} // namespace cards
