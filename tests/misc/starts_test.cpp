// The starts of every trick of the window, from their Tours menu items: what every start
// sets (code, caption, page style, page items, tick, click sounds, trick timer, forcing
// strip), whatever the trick shown before left behind.
#include "miscwindow.h"
#include "platform/bitmaps.h"
#include "misc/tricktable.h"
#include <QMenu>
#include <algorithm>
#include <limits>

namespace misctests {
namespace {

struct Depart {
    int numero;
    const char* legende;
    const char* style;
    int effets;          // EFFETPAGE1.. shown
    int secrets;         // SECRETPAGE1.. shown
    bool bibliographie;  // OPTIONSBIBLIO shown
    bool bande;          // the forcing strip is clickable
    bool timer;          // the scene switches Timer1 on
};

std::ostream& operator<<(std::ostream& out, const Depart& d) { return out << "N°" << d.numero; }

const Depart kDeparts[] = {
    {1, "Tour N° 1 : Prédiction", "NO", 1, 1, false, false, false},
    {3, "Tour N° 3 : Les 5 couleurs", "BC", 1, 2, false, false, false},
    {4, "Tour N° 4 : L'addition magique", "BC", 1, 1, false, false, false},
    {5, "Tour N° 5 : Une autre addition magique", "BC", 1, 1, true, false, false},
    {6, "Tour N° 6 : Miracle avec des cartes ESP", "BC", 1, 4, true, false, false},
    {7, "Tour N° 7 : Les nombres psychiques (1/2)", "BC", 1, 3, true, false, false},
    {8, "Tour N° 8 : De 1 à 12", "BC", 1, 4, false, true, false},
    {9, "TOUR N° 9 : Tic tac toe", "BC", 1, 5, true, false, false},
    {11, "Tour N° 11 : Digicolor", "NO", 1, 1, true, false, false},
    {13, "Tour N° 13 : Coïncidence fatale", "BC", 1, 3, true, false, false},
    {14, "Tour N° 14 : Les couleurs divinatoires", "BC", 1, 4, true, false, true},
    {15, "Tour N° 15 : La pendule du sorcier", "BC", 1, 2, true, false, true},
    {16, "Tour N° 16 : Le cadran magique", "BC", 1, 2, true, false, true},
    {17, "Tour N° 17 : Le tour de Jojo", "BC", 1, 3, true, false, true},
    {18, "Tour N° 18 : L'heure secrète!", "BC", 1, 2, true, false, true},
    {19, "Tour N° 19 : Voulez-vous jouer avec les additions ?", "BC", 1, 3, true, false, false},
    {20, "Tour N° 20 : De 1 à 14!", "BC", 1, 1, true, false, false},
    {21, "Tour N° 21 : De 1 à 15!", "BC", 1, 2, true, false, false},
    {22, "Tour N° 22 : Quel est votre âge ?", "BC", 1, 2, true, false, false},
    {32, "Tour N° 32 : Les 15 jetons", "BC", 1, 3, true, false, false},
    {33, "Tour N° 33 : Les 17 billes", "BC", 1, 1, true, false, false},
    {34, "Tour N° 34 : Les 30 chapeaux du magicien", "BC", 1, 2, true, false, false},
    {37, "Tour N° 37 : Le millionnaire", "BC", 1, 4, true, false, false},
    {39, "Tour N° 39 : Le repas des magiciens", "BC", 1, 3, true, false, false},
    {40, "Tour N° 40 : Réincarnation psychique", "BC", 1, 5, true, false, true},
    {42, "Tour N° 42 : Le voleur de bouteilles", "BC", 4, 4, true, false, false},
    {44, "Tour N° 44 : La mémoire des nombres", "BC", 1, 2, false, false, false},
    {48, "Tour N° 48 : Divination spectaculaire", "BC", 1, 2, false, false, false},
    {49, "Tour N° 49 : Le savant calculateur", "BC", 1, 4, true, true, false},
    {50, "Tour N° 50 : Lapins et chapeaux", "BC", 1, 2, true, false, false},
    {51, "Tour N° 51 : Quatre sur seize c'est mon choix", "BC", 1, 1, true, false, false},
    {54, "Tour N° 54 : Le jeu de Nim", "BC", 1, 4, true, false, false},
    {56, "Tour N° 56 : Loterie", "BC", 1, 7, true, false, false},
    {62, "Tour N° 62 : Astro-coïncidence", "NO", 1, 4, true, false, false},
    {63, "Tour N° 63 : Les dates du calendrier", "BC", 1, 4, true, false, false},
    {64, "Tour N° 64 : Preditest", "BC", 2, 4, true, true, false},
    {69, "Tour N° 69 : Le test des cinq nombres", "BC", 1, 2, true, true, false},
    {73, "Tour N° 73 : La mémoire du comptable", "BC", 1, 3, true, false, false},
    {76, "Tour N° 76 : Le carré de votre naissance", "BC", 1, 2, true, false, false},
    {82, "Tour N° 82 : Ultra rapide", "BC", 1, 1, true, true, false},
    {90, "Tour N° 90 : Découverte magique", "BC", 1, 2, true, false, false},
    {94, "Tour N° 94 : Le crime presque parfait (1/2)", "NO", 1, 7, true, false, false},
    {95, "Tour N° 95 : Le mystère des allumettes", "BC", 1, 3, false, false, false},
    {97, "Tour N° 97 : Gauche ou droite", "BC", 1, 2, true, false, false},
    {105, "Tour N° 105 : Magic-tél", "BC", 1, 4, true, false, false},
    {107, "Tour N° 107 : Une mémoire extraordinaire", "BC", 1, 6, true, false, false},
    {108, "Tour N° 108 : Ordibrivane", "BC", 1, 6, true, true, false},
    {110, "Tour N° 110 : L'esprit des symboles", "BC", 1, 5, true, false, false},
    {112, "Tour N° 112 : Le test des 3 couleurs", "BC", 1, 5, false, false, true},
    {114, "Tour N° 114 : Le choix coloré", "BC", 1, 4, true, false, true},
    {120, "Tour N° 120 : Disparition", "BC", 1, 1, false, false, true},
    {127, "Tour N° 127 : Le carré magique", "BC", 1, 4, true, false, false},
    {128, "Tour N° 128 : Le fin gastronome", "BC", 1, 1, true, false, false},
    {129, "Tour N° 129 : Le chapeau du magicien", "BC", 1, 1, false, false, true},
    {130, "Tour N° 130 : La mémoire du calendrier", "BC", 1, 10, true, false, false},
    {131, "Tour N° 131 : Le chapeau du lapin", "BC", 1, 1, true, false, false},
    {134, "Tour N° 134 : La photo psychique", "NO", 1, 3, false, false, false},
};

class Departs : public MiscWindowTest, public ::testing::WithParamInterface<Depart> {};

// The trick before sets the opposite of what each start must set: four effect items, ten
// secret items, the bibliography item as the row does not want it, the strip shown and
// the timer running.
void preparerLeContraire(misc::Form2& fenetre, const Depart& d)
{
    for (int k = 1; k <= 4; ++k)
        fenetre.item(QStringLiteral("EFFETPAGE%1").arg(k))->setVisible(true);
    for (int k = 1; k <= 10; ++k)
        fenetre.item(QStringLiteral("SECRETPAGE%1").arg(k))->setVisible(true);
    fenetre.item(QStringLiteral("OPTIONSBIBLIO"))->setVisible(!d.bibliographie);
    fenetre.MASQUEAFFICHERTOUR->setVisible(true);
    fenetre.Timer1->setEnabled(true);
}

TEST_P(Departs, EachStartSetsItsOwnScreenAndMenusWhateverTheTrickBeforeLeft)
{
    const Depart& d = GetParam();
    demarrer(d.numero == 1 ? 134 : 1);
    preparerLeContraire(*fenetre, d);
    harness.takeSounds(QStringLiteral("sound\\click.wav"));

    menu(QStringLiteral("TOURSTOUR%1").arg(d.numero));

    EXPECT_EQ(fenetre->codetour, QStringLiteral("A%1").arg(d.numero));
    EXPECT_EQ(legende(), QString::fromUtf8(d.legende));
    EXPECT_EQ(fenetre->stylepage, QLatin1String(d.style));
    EXPECT_EQ(fenetre->titrepage, QString());
    const QColor fond = QLatin1String(d.style) == QLatin1String("NO") ? Qt::black : Qt::white;
    EXPECT_EQ(fenetre->page->snapshot().pixelColor(600, 420), fond);
    EXPECT_EQ(itemsVisibles("EFFETPAGE", 4), d.effets);
    EXPECT_EQ(itemsVisibles("SECRETPAGE", 10), d.secrets);
    EXPECT_EQ(item(QStringLiteral("OPTIONSBIBLIO"))->isVisible(), d.bibliographie);
    EXPECT_EQ(coches(), QStringList{QString::number(d.numero)});
    // The reset's click and the start's; the scenes of N°32 and N°95 ask for a third.
    const int clics = d.numero == 32 || d.numero == 95 ? 3 : 2;
    EXPECT_EQ(harness.takeSounds(QStringLiteral("sound\\click.wav")), clics);
    EXPECT_EQ(fenetre->MASQUEAFFICHERTOUR->isVisible(), d.bande);
    // The reset stops the timer; the animated scenes switch it on again.
    EXPECT_EQ(fenetre->Timer1->isEnabled(), d.timer);
}

TEST(StartCases, EveryTrickOfTheWindowHasOne)
{
    std::vector<int> cas;
    for (const Depart& d : kDeparts)
        cas.push_back(d.numero);
    EXPECT_TRUE(testsupport::coversEveryTrick(misc::trickTable(), cas));
}

INSTANTIATE_TEST_SUITE_P(Tours, Departs, ::testing::ValuesIn(kDeparts),
                         [](const ::testing::TestParamInfo<Depart>& info) {
                             return "N" + std::to_string(info.param.numero);
                         });

TEST_F(MiscWindowTest, WithSoundOffAStartPlaysNothing)
{
    fenetre->compteurson = QStringLiteral("1");
    harness.takeSounds(QStringLiteral("sound\\click.wav"));
    demarrer(5);
    EXPECT_EQ(harness.takeSounds(QStringLiteral("sound\\click.wav")), 0);
    fenetre->compteurson = QStringLiteral("0");
}

TEST_F(MiscWindowTest, AStartTakesAwayTheBorderAndTheInvisiblePointerAnEarlierScreenLeft)
{
    demarrer(120);
    fenetre->page->setBorderStyle(1);
    fenetre->page->setPointer(platform::pointer(115));
    EXPECT_EQ(fenetre->page->snapshot().pixelColor(0, 200), QColor(0, 0, 0));
    demarrer(129);
    EXPECT_EQ(fenetre->page->snapshot().pixelColor(0, 200), QColor(255, 255, 255));
    EXPECT_EQ(fenetre->page->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MiscWindowTest, EveryTrickItemStandsInItsMenuWithItsCaptionInAscendingOrder)
{
    // N°1 to N°40 directly under the list, N°42 to N°110 in the first "Suite...", N°112
    // and after in the second, which stands inside the first.
    struct Menu {
        const char* nom;
        int de, a;
    };
    const Menu menus[] = {{"LISTEDESTOURS", 1, 41}, {"LISTEDESTOURSSUITE1", 42, 111},
                          {"LISTEDESTOURSSUITE2", 112, std::numeric_limits<int>::max()}};
    for (const auto& [nom, de, a] : menus) {
        QMenu* liste = fenetre->menuNamed(QLatin1String(nom));
        ASSERT_NE(liste, nullptr) << nom;
        std::vector<int> numeros;
        for (const app::TrickInfo& row : misc::trickTable())
            if (row.number >= de && row.number <= a)
                numeros.push_back(row.number);
        std::sort(numeros.begin(), numeros.end());
        ASSERT_FALSE(numeros.empty()) << nom;
        std::vector<int> trouves;
        for (QAction* action : liste->actions())
            if (action->objectName().startsWith(QLatin1String("TOURSTOUR")))
                trouves.push_back(action->objectName().mid(9).toInt());
        EXPECT_EQ(trouves, numeros) << nom;
    }
    // Each item's caption is the start caption's title after "N°n : ", but for the three
    // tricks whose caption carries a part or a longer title.
    for (const app::TrickInfo& row : misc::trickTable()) {
        if (row.number == 7 || row.number == 19 || row.number == 94)
            continue;
        EXPECT_EQ(item(QStringLiteral("TOURSTOUR%1").arg(row.number))->text(),
                  QStringLiteral("N°%1 : %2").arg(row.number).arg(row.startCaption.section(QStringLiteral(" : "), 1)));
    }
}

} // namespace
} // namespace misctests
