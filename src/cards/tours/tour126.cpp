// N°126 "Divination totale": eight sets of six cards shown one after the other; the start
// shows the first set over a band of light. The page buttons show the previous or next set
// and the band again; the set shown is kept in compteur1.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/partscreens.h"
#include <array>
#include <vector>

namespace cards {

namespace {

constexpr int kTour = 126;

// Eight sets, each card of the deck in exactly one.
const std::array<std::vector<const char*>, 8> jeux = {{
    {"cardah", "card7c", "card5s", "cardjd", "card9d", "card3d"},
    {"cardjh", "card10c", "card2s", "card6s", "card7d", "card3c"},
    {"card6c", "card4c", "card7h", "card5d", "card6d", "cardqd"},
    {"card9h", "card8s", "card10s", "cardjc", "card10d", "cardqs"},
    {"card6h", "card2h", "card8d", "card5c", "card5h", "cardad", "cardkd"},
    {"card9c", "card2d", "card8c", "cardjs", "cardks", "cardac", "card4s"},
    {"cardqc", "card9s", "cardqh", "cardkc", "card3h", "card2c", "card3s"},
    {"card8h", "cardkh", "card4h", "card7s", "card4d", "cardas", "card10h"},
}};

QString ecranJeu(int k) { return QStringLiteral("Tour N° 126 : Divination totale (%1/8)").arg(k); }

// Set k (1..8) in one row, from the left.
CardLayout rangee(int k)
{
    CardLayout cartes;
    int gauche = 20;
    for (const char* carte : jeux[std::size_t(k - 1)]) {
        cartes.push_back({carte, gauche, 140});
        gauche += 80;
    }
    return cartes;
}

void montrerBande(Cartes& fenetre)
{
    showImagepage(fenetre, 496, 40, 245);
}

void montrerJeu(Cartes& fenetre, int k)
{
    fenetre.stylepage = QStringLiteral("NO");
    fenetre.titrepage.clear();
    fenetre.preparerpage();
    layCards(fenetre, rangee(k), Face::Up, Stacking::AsLaid);
    fenetre.setTitrefenetre(ecranJeu(k));
    fenetre.compteur1 = QString::number(k);
}

// Any screen of the trick, whatever its caption; a text page is another matter.
bool surEcran(const Cartes& fenetre)
{
    return fenetre.runningTrick() == kTour && fenetre.titrepage.isEmpty();
}

// The set shown, -1 on the trick screen without a set number (only the band comes back).
int jeuMontre(const Cartes& fenetre)
{
    for (int k = 1; k <= int(jeux.size()); ++k)
        if (fenetre.compteur1 == QString::number(k))
            return k;
    return -1;
}

void boutonPage(Cartes& fenetre, bool suivante)
{
    if (!surEcran(fenetre))
        return;
    const int k = jeuMontre(fenetre);
    if (suivante && k >= 1 && k < int(jeux.size()))
        montrerJeu(fenetre, k + 1);
    else if (!suivante && k > 1)
        montrerJeu(fenetre, k - 1);
    montrerBande(fenetre);
}

} // namespace

void installerTour126(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        fenetre.compteur1 = QStringLiteral("1");
        layCards(fenetre, rangee(1), Face::Up, Stacking::ToFront);
        montrerBande(fenetre);
    });
    addPartButtons(fenetre, kTour, [&fenetre](bool suivante) { boutonPage(fenetre, suivante); });
}

} // namespace cards
