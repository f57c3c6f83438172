#include "cards/parties.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/layouts.h"
#include "cards/pagescartes.h"
#include "platform/bitmaps.h"
#include <QAction>
#include <array>
#include <functional>
#include <vector>

namespace cards {

namespace {

// --- Captions ----------------------------------------------------------------------------

const char* const partie1sur2_47 = "Tour N° 47 : Deviner les 5 (1/2)";
const char* const partie2sur2_47 = "Tour N° 47 : Deviner les 5 (2/2)";
const char* const partie1sur2_68 = "Tour N° 68 : Le tour des 20 cartes (1/2)";
const char* const partie2sur2_68 = "Tour N° 68 : Le tour des 20 cartes (2/2)";
const char* const partie1sur2_70 = "Tour N° 70 : La carte sympathique (1/2)";
const char* const partie2sur2_70 = "Tour N° 70 : La carte sympathique (2/2)";
const char* const partie1sur2_122 = "Tour N° 122 : Le paquet des 25 (1/2)";
const char* const partie2sur2_122 = "Tour N° 122 : Le paquet des 25 (2/2)";

QString etape74(int k) { return QStringLiteral("Tour N° 74 : Elimination parfaite (%1/6)").arg(k); }
QString jeu126(int k) { return QStringLiteral("Tour N° 126 : Divination totale (%1/8)").arg(k); }

// The trick screen of that trick with that caption: a text page keeping the caption (the
// bibliography page) must not be drawn over.
bool ecran(const Cartes& fenetre, const char* code, const QString& caption)
{
    return fenetre.codetour == QLatin1String(code) && fenetre.titrefenetre() == caption
           && fenetre.titrepage.isEmpty();
}
bool ecran(const Cartes& fenetre, const char* code, const char* caption)
{
    return ecran(fenetre, code, QString::fromUtf8(caption));
}

// --- N°47: five packets in which the card of packet k of part 1 is k-th -----------------

const CardLayout& paquets47()
{
    static const CardLayout layout = [] {
        // Packets A to E from left to right, each from its top card.
        const char* const paquets[5][5] = {
            {"card10s", "cardkc", "cardkh", "card5h", "card3c"},
            {"card9d", "cardah", "card7s", "cardjd", "card8d"},
            {"cardqd", "cardjs", "card10c", "cardks", "cardqh"},
            {"card4c", "card5d", "card2d", "card9h", "card5c"},
            {"card7h", "card7c", "cardas", "card8s", "card6d"},
        };
        CardLayout all;
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 5; ++r)
                all.push_back({paquets[c][r], 10 + 110 * c + 5 * r, 40 + 36 * r});
        return all;
    }();
    return layout;
}

// --- N°68: the grid of part 2, where the rows named give the pair -----------------------

const CardLayout& grille68(const QString& layout)
{
    static const std::array<CardLayout, 3> grilles = [] {
        const char* const cartes[3][4][5] = {
            {{"cardqs", "cardqc", "cardkd", "cardad", "card9d"},
             {"card9h", "card10h", "card7d", "cardah", "card10s"},
             {"cardac", "card8c", "cardjs", "cardjh", "card8h"},
             {"card8d", "cardas", "cardks", "card10c", "cardjc"}},
            {{"cardjs", "cardas", "cardqc", "cardjd", "cardkh"},
             {"card10c", "card7h", "cardkd", "cardah", "card10h"},
             {"card9h", "card7d", "cardqh", "cardkc", "cardjh"},
             {"card7s", "card7c", "card10d", "cardad", "card8c"}},
            {{"card8h", "cardkh", "card8c", "card9c", "cardqh"},
             {"cardks", "card7s", "card7d", "card9s", "card7c"},
             {"card10d", "cardkd", "cardjd", "card8d", "card7h"},
             {"cardjs", "cardah", "cardqd", "card10h", "card10s"}},
        };
        std::array<CardLayout, 3> all;
        for (int k = 0; k < 3; ++k)
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 5; ++c)
                    all[k].push_back({cartes[k][r][c], 30 + 105 * c, 4 + 102 * r});
        return all;
    }();
    static const CardLayout aucune;
    for (int k = 1; k <= 3; ++k)
        if (layout == QString::number(k))
            return grilles[k - 1];
    return aucune;
}

int numeroDisposition68(const QString& layout)
{
    for (int k = 1; k <= layoutCount68; ++k)
        if (layout == QString::number(k))
            return k;
    return 0;
}

// --- N°74: the instructions of steps 2 to 6 ----------------------------------------------

struct Etape74 {
    std::array<const char*, 4> blanches;
    const char* rouge;
};
// Step k + 2 at index k.
const std::array<Etape74, 5> etapes74 = {{
    {{"Choisissez un nombre de cartes dans la rangée du bas   ", "égal au nombre de la rangée du haut moins une.",
      "Moyen : Cliquer sur une carte la fait disparaître.", ""},
     "Passez à la page suivante 3/6"},
    {{"Eliminer quatre cartes dans la rangée du haut.  ", "",
      "Moyen : Cliquer sur une carte la fait disparaître.", ""},
     "Passez à la page suivante 4/6"},
    {{"Compter le nombre de cartes restantes dans la rangée  ",
      "du haut et retirer ce nombre de cartes dans la rangée du bas.",
      "Moyen : Cliquer sur une carte la fait disparaître.", ""},
     "Passez à la page suivante 5/6"},
    {{"Supprimer toutes les cartes de la rangée du haut.", "",
      "Moyen : Cliquer sur une carte la fait disparaître.", ""},
     "Passez à la page suivante 6/6"},
    {{"Combien de cartes sont désormais alignées dans", "la rangée du bas ?",
      "Maintenant, à vous de jouer Monsieur le Magicien.", ""},
     "Fin du tour 6/6"},
}};

// No page reset: the cards the spectator removed stay removed.
void montrerEtape74(Cartes& fenetre, int j)
{
    const Etape74& etape = etapes74[std::size_t(j - 2)];
    platform::Surface& bande = *fenetre.imagepage;
    bande.cls();
    bande.setForeColor(QColor(255, 255, 255));
    for (const char* ligne : etape.blanches) {
        bande.tab(5);
        bande.print(QString::fromUtf8(ligne));
    }
    bande.setForeColor(QColor(250, 10, 30));
    bande.tab(5);
    bande.print(QString::fromUtf8(etape.rouge));
    fenetre.setTitrefenetre(etape74(j));
}

// --- N°126: eight sets, each card of the deck in exactly one -------------------------------

const std::array<std::vector<const char*>, 8> jeux126 = {{
    {"cardah", "card7c", "card5s", "cardjd", "card9d", "card3d"},
    {"cardjh", "card10c", "card2s", "card6s", "card7d", "card3c"},
    {"card6c", "card4c", "card7h", "card5d", "card6d", "cardqd"},
    {"card9h", "card8s", "card10s", "cardjc", "card10d", "cardqs"},
    {"card6h", "card2h", "card8d", "card5c", "card5h", "cardad", "cardkd"},
    {"card9c", "card2d", "card8c", "cardjs", "cardks", "cardac", "card4s"},
    {"cardqc", "card9s", "cardqh", "cardkc", "card3h", "card2c", "card3s"},
    {"card8h", "cardkh", "card4h", "card7s", "card4d", "cardas", "card10h"},
}};

void montrerJeu126(Cartes& fenetre, int j)
{
    fenetre.stylepage = QStringLiteral("NO");
    fenetre.titrepage.clear();
    fenetre.preparerpage();
    CardLayout rangee;
    int gauche = 20;
    for (const char* carte : jeux126[std::size_t(j - 1)]) {
        rangee.push_back({carte, gauche, 140});
        gauche += 80;
    }
    poserCartes(fenetre, rangee, Face::Up, Stacking::AsLaid);
    fenetre.setTitrefenetre(jeu126(j));
    fenetre.compteur1 = QString::number(j);
}

void montrerBande126(Cartes& fenetre)
{
    montrerImagepage(fenetre, 496, 40, 245);
}

// The set shown, 0 when not on a set screen of N°126.
int jeuMontre126(const Cartes& fenetre)
{
    if (fenetre.codetour != QLatin1String("A126") || !fenetre.titrepage.isEmpty())
        return 0;
    for (int s = 1; s <= int(jeux126.size()); ++s)
        if (fenetre.compteur1 == QString::number(s))
            return s;
    return -1;   // the trick screen, but no set number: only the band comes back
}

bool surEcran126(const Cartes& fenetre)
{
    return fenetre.codetour == QLatin1String("A126") && fenetre.titrepage.isEmpty();
}

// --- The page buttons -----------------------------------------------------------------------

// One position of a part sequence and the command each button runs there.
struct Position {
    const char* code;
    QString caption;
    std::function<void(Cartes&)> precedente;
    std::function<void(Cartes&)> suivante;
};

const std::vector<Position>& positions()
{
    static const std::vector<Position> table = [] {
        auto demarrer = [](int number) { return [number](Cartes& f) { f.demarrerTour(number); }; };
        std::vector<Position> all = {
            {"A47", QString::fromUtf8(partie1sur2_47), {}, changepartie1},
            {"A47", QString::fromUtf8(partie2sur2_47), demarrer(47), {}},
            {"A68", QString::fromUtf8(partie1sur2_68), {}, changepartie2},
            {"A68", QString::fromUtf8(partie2sur2_68), changepartie3, {}},
            {"A70", QString::fromUtf8(partie1sur2_70), {}, changepartie2},
            {"A70", QString::fromUtf8(partie2sur2_70), changepartie3, {}},
            {"A72", QString::fromUtf8(carre72::partie1), {}, changepartie1},
            {"A72", QString::fromUtf8(carre72::partie2), demarrer(72), changepartie2},
            {"A72", QString::fromUtf8(carre72::partie3), carre72::retourDePartie3, changepartie3},
            {"A72", QString::fromUtf8(carre72::partie4), carre72::retourDePartie4, {}},
            {"A122", QString::fromUtf8(partie1sur2_122), {}, changepartie2},
            {"A122", QString::fromUtf8(partie2sur2_122), changepartie3, {}},
        };
        for (int k = 1; k <= 5; ++k)
            all.push_back({"A74", etape74(k), {}, [k](Cartes& f) { montrerEtape74(f, k + 1); }});
        return all;
    }();
    return table;
}

// One click moves one step: the position is looked up once, before anything moves.
void boutonPage(Cartes& fenetre, bool suivante)
{
    for (const Position& position : positions()) {
        if (!ecran(fenetre, position.code, position.caption))
            continue;
        const auto& commande = suivante ? position.suivante : position.precedente;
        if (commande)
            commande(fenetre);
        return;
    }
    if (surEcran126(fenetre)) {
        const int s = jeuMontre126(fenetre);
        if (suivante && s >= 1 && s < 8)
            montrerJeu126(fenetre, s + 1);
        else if (!suivante && s > 1)
            montrerJeu126(fenetre, s - 1);
        montrerBande126(fenetre);
    }
}

} // namespace

void changepartie1(Cartes& fenetre)
{
    if (ecran(fenetre, "A47", partie1sur2_47)) {
        fenetre.setTitrefenetre(QString::fromUtf8(partie2sur2_47));
        fenetre.stylepage = QStringLiteral("NO");
        fenetre.titrepage.clear();
        fenetre.preparerpage();
        if (QAction* item = fenetre.item(QStringLiteral("TOURSTOUR47")))
            item->setChecked(true);
        poserCartes(fenetre, paquets47(), Face::Up, Stacking::ToFront);
        montrerImagepage(fenetre, 344, 90, 325);
        return;
    }
    if (ecran(fenetre, "A72", carre72::partie1))
        carre72::versPartie2(fenetre);
}

void changepartie2(Cartes& fenetre)
{
    if (ecran(fenetre, "A68", partie1sur2_68)) {
        fenetre.setTitrefenetre(QString::fromUtf8(partie2sur2_68));
        fenetre.imagepage->hide();
        for (platform::ImageControl* carte : fenetre.cartes52())
            carte->hide();
        poserCartes(fenetre, grille68(fenetre.compteurdejeu), Face::Up, Stacking::AsLaid);
        montrerImagepage(fenetre, 408, 590, 10);
        return;
    }
    if (ecran(fenetre, "A70", partie1sur2_70)) {
        fenetre.setTitrefenetre(QString::fromUtf8(partie2sur2_70));
        fenetre.compteurdejeu = QStringLiteral("1");
        poserCartes(fenetre, faceDownRows70(), Face::Down, Stacking::ToFront);
        montrerLegende70(fenetre, 413);
        return;
    }
    if (ecran(fenetre, "A72", carre72::partie2)) {
        carre72::versPartie3(fenetre);
        return;
    }
    if (ecran(fenetre, "A122", partie1sur2_122)) {
        fenetre.setTitrefenetre(QString::fromUtf8(partie2sur2_122));
        fenetre.imagepage->hide();
        poserCartes(fenetre, grid122Transposed(), Face::Up, Stacking::ToFront);
    }
}

void changepartie3(Cartes& fenetre)
{
    if (ecran(fenetre, "A68", partie2sur2_68)) {
        fenetre.setTitrefenetre(QString::fromUtf8(partie1sur2_68));
        const int layout = numeroDisposition68(fenetre.compteurdejeu);
        if (layout != 0)
            poserCartes(fenetre, pairs68(layout), Face::Up, Stacking::ToFront);
        montrerImagepage(fenetre, 407, 100, 320);
        return;
    }
    if (ecran(fenetre, "A70", partie2sur2_70)) {
        fenetre.setTitrefenetre(QString::fromUtf8(partie1sur2_70));
        fenetre.compteurdejeu = QStringLiteral("0");
        fenetre.imagepage->hide();
        fenetre.cardjok->setBitmap(269);
        for (int rank = 0; rank < 13; ++rank)
            for (int suit = 0; suit < 4; ++suit)
                fenetre.carte(rank, suit)->setBitmap(platform::imagecarte(rank, suit));
        poserCartes(fenetre, suitRows70(), Face::Up, Stacking::ToFront);
        montrerLegende70(fenetre, 412);
        return;
    }
    if (ecran(fenetre, "A72", carre72::partie3)) {
        carre72::versPartie4(fenetre);
        return;
    }
    if (ecran(fenetre, "A122", partie2sur2_122)) {
        fenetre.setTitrefenetre(QString::fromUtf8(partie1sur2_122));
        fenetre.imagepage->hide();
        poserCartes(fenetre, grid122(), Face::Up, Stacking::ToFront);
    }
}

void installerParties(Cartes& fenetre, app::pages::PagesFenetre& pages)
{
    platform::chainAfter(pages.partButtons, [&fenetre](bool suivante) { boutonPage(fenetre, suivante); });
}

} // namespace cards
