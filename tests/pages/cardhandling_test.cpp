// Card tricks played with a real deck in the magician's hands: the handling a secret page
// teaches, worked over every case the trick leaves open, ends on the card it promises.
#include <gtest/gtest.h>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// A deck face down, top card first; each card is its place in the prepared deck.
using Jeu = std::vector<int>;

// A complete cut: the top k cards go under the rest.
Jeu couper(Jeu jeu, int k)
{
    std::rotate(jeu.begin(), jeu.begin() + k % int(jeu.size()), jeu.end());
    return jeu;
}

Jeu retourner(Jeu jeu)
{
    std::reverse(jeu.begin(), jeu.end());
    return jeu;
}

} // namespace

// N°91: the ten clubs lie under the deck, the ten highest, the ace last. The spectator takes
// any other card, puts it back on top and cuts; the screen then has him turn the deck over
// and cut again. The magician takes the deck back face down, cuts a club of his choice to
// the bottom and shuffles without moving the bottom card and the ten top ones (here the
// middle is riffled); the spectator deals as many cards as that club's value:
// the last one dealt is his card.
TEST(CardHandling, Trick91TheLastCardDealtIsTheChosenOneWhateverTheCuts)
{
    constexpr int taille = 52;
    auto valeurDuTrefle = [](int carte) { return carte >= 42 ? taille - carte : 0; };   // 42 the ten .. 51 the ace
    for (int choisie = 0; choisie < 42; ++choisie)
        for (int coupe = 0; coupe < taille; ++coupe)
            for (bool retourne : {false, true}) {
                Jeu jeu(taille);
                std::iota(jeu.begin(), jeu.end(), 0);
                jeu.erase(jeu.begin() + choisie);
                jeu.insert(jeu.begin(), choisie);
                jeu = couper(jeu, coupe);
                if (retourne)
                    jeu = retourner(couper(retourner(jeu), 3 * coupe + 1));
                for (int valeur = 1; valeur <= 10; ++valeur) {
                    const auto trefle = std::find(jeu.begin(), jeu.end(), taille - valeur);
                    Jeu enMain = couper(jeu, int(trefle - jeu.begin()) + 1);
                    ASSERT_EQ(valeurDuTrefle(enMain.back()), valeur);
                    Jeu melange;
                    for (int i = 0; i < 10; ++i)
                        melange.push_back(enMain[std::size_t(i)]);
                    for (int i = 0; i < 41; ++i)   // a riffle of the 41 middle cards
                        melange.push_back(enMain[std::size_t(10 + (i % 2 == 0 ? i / 2 : 21 + i / 2))]);
                    melange.push_back(enMain.back());
                    ASSERT_EQ(melange.size(), std::size_t(taille));
                    EXPECT_EQ(melange[std::size_t(valeur - 1)], choisie)
                        << "card " << choisie << ", cut " << coupe << (retourne ? ", turned over" : "") << ", club "
                        << valeur;
                }
            }
}
