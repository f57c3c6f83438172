// N°110: the first card of eight symbols and the six coloured lists behind the tabs.
#include "miscboards/boardwindow.h"
#include "misc/barreonglets.h"
#include "misc/tours/tour110.h"
#include <map>
#include <set>

namespace {

using boardtests::BoardTest;
using misc::CouleurSymbole;
using misc::Symbole;

// An unlit tab and the lit one, as read at the centre of a tab.
const QColor kTabBlue(20, 20, 255);
const QColor kMagenta(255, 0, 255);

constexpr Symbole kSymboles[] = {Symbole::cercle, Symbole::croix, Symbole::sablier, Symbole::triangle,
                                 Symbole::carre,  Symbole::grille, Symbole::ondes,  Symbole::etoile};
constexpr CouleurSymbole kCouleurs[] = {CouleurSymbole::noir, CouleurSymbole::rouge, CouleurSymbole::vert,
                                        CouleurSymbole::bleu};

// Colour gives the tens and symbol the units: digits 2 and 5 make 25.
int numero(Symbole s, CouleurSymbole c) { return 10 * misc::chiffreCouleur(c) + misc::chiffreSymbole(s); }

QRect carreDe(const misc::CelluleSymbole& cellule)
{
    // The square reaches 30 pixels each way from the centre, 61 in all with the centre pixel.
    // int() drops any fraction.
    return QRect(int(cellule.centre.x()) - 30, int(cellule.centre.y()) - 30, 61, 61);
}

TEST(ListesSymboles, EverySymbolInEveryColourDecodesFromTheListsShowingIt)
{
    std::set<int> numeros;
    for (Symbole s : kSymboles)
        for (CouleurSymbole c : kCouleurs) {
            int somme = 0;
            // Tab 1 is the first card and takes no part in the sum; the lists begin at tab 2,
            // stored at index 1.
            for (int tab = 2; tab <= 7; ++tab) {
                const auto& liste = misc::listesSymboles()[std::size_t(tab - 1)];
                // Symbol and colour must match in the same cell. A match counts once per list, so
                // the weight is added once even if the list showed it twice.
                const bool montre = std::any_of(liste.begin(), liste.end(), [&](const misc::CelluleSymbole& x) {
                    return x.symbole == s && x.couleur == c;
                });
                if (montre)
                    somme += misc::poidsListe(tab);
            }
            EXPECT_EQ(somme, numero(s, c)) << qPrintable(misc::nomSymbole(s)) << " " << int(c);
            numeros.insert(numero(s, c));
        }
    // Eight symbols in four colours make 32 pairs. A smaller set would mean that two pairs give
    // the same sum and cannot be told apart.
    EXPECT_EQ(numeros.size(), 32u) << "two coloured symbols share a number";
}

TEST(ListesSymboles, CellsFillTheGridAndNoSymbolOverlapsAnother)
{
    const auto& listes = misc::listesSymboles();
    EXPECT_EQ(listes[0].size(), 8u);
    for (std::size_t k = 1; k < listes.size(); ++k)
        EXPECT_EQ(listes[k].size(), k == 4 ? 17u : 16u) << "tab " << k + 1;
    // A QRect built from two corners includes both, so this is 591 by 341 pixels. A cell's centre
    // must then lie within 30 to 560 across and 30 to 310 down.
    const QRect zoneListe(QPoint(0, 0), QPoint(590, 340));
    for (std::size_t k = 0; k < listes.size(); ++k)
        for (std::size_t i = 0; i < listes[k].size(); ++i) {
            EXPECT_TRUE(zoneListe.contains(carreDe(listes[k][i]))) << "tab " << k + 1 << " cell " << i;
            // Each pair is compared once, with j below i. Two squares stay apart when their
            // centres differ by at least 61 in x or in y.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(carreDe(listes[k][i]).intersects(carreDe(listes[k][j])))
                    << "tab " << k + 1 << " cells " << j << " and " << i;
        }
}

TEST(ListesSymboles, TheFirstCardShowsTheEightSymbolsInBlack)
{
    std::set<Symbole> vus;
    for (const misc::CelluleSymbole& cellule : misc::listesSymboles()[0]) {
        EXPECT_EQ(cellule.couleur, CouleurSymbole::noir);
        vus.insert(cellule.symbole);
    }
    EXPECT_EQ(vus.size(), 8u);
}

class SymbolsTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        menu(QStringLiteral("TOURSTOUR110"));
    }
    std::vector<QColor> couleursOnglets() const
    {
        std::vector<QColor> couleurs;
        for (int k = 1; k <= misc::kTabCount; ++k)
            couleurs.push_back(pixel(misc::tabBox(k).center()));
        return couleurs;
    }
    // The colours expected when the given tab is lit; 0 means none is, and the condition below
    // keeps 0 from becoming the index -1.
    std::vector<QColor> ongletsAvec(int allume) const
    {
        std::vector<QColor> couleurs(misc::kTabCount, kTabBlue);
        if (allume > 0)
            couleurs[std::size_t(allume - 1)] = kMagenta;
        return couleurs;
    }
};

TEST_F(SymbolsTest, TheStartDrawsTheFirstCardInBlackBesideTheColourKey)
{
    EXPECT_EQ(couleursOnglets(), ongletsAvec(1));
    const QImage vue = pageVue();
    const QRect zone(0, 0, 591, 341);
    // Equal red, green and blue means black, white or a grey, so the softened edges of a black
    // drawing pass while a single coloured pixel fails.
    EXPECT_EQ(testsupport::countPixels(vue, zone, [](const QColor& c) { return c.red() != c.green() || c.green() != c.blue(); }), 0);
    for (const misc::CelluleSymbole& cellule : misc::listesSymboles()[0])
        EXPECT_TRUE(testsupport::hasColour(vue, carreDe(cellule), Qt::black));
    // Rows 1 and 4 stay empty.
    EXPECT_FALSE(testsupport::hasColour(vue, QRect(0, 0, 591, 80), Qt::black));
    EXPECT_FALSE(testsupport::hasColour(vue, QRect(0, 252, 591, 89), Qt::black));
    ASSERT_TRUE(fenetre->imagepage->isVisible());
    EXPECT_EQ(fenetre->imagepage->pos() - fenetre->page->pos(), QPoint(610, 200));
    EXPECT_EQ(fenetre->imagepage->size(), QSize(50, 153));
}

TEST_F(SymbolsTest, EachTabDrawsItsListInItsColoursWithItsTabLit)
{
    for (int tab = 2; tab <= 7; ++tab) {
        clic(misc::tabBox(tab).center());
        EXPECT_EQ(couleursOnglets(), ongletsAvec(tab));
        const QImage vue = pageVue();
        for (const misc::CelluleSymbole& cellule : misc::listesSymboles()[std::size_t(tab - 1)])
            EXPECT_TRUE(testsupport::hasColour(vue, carreDe(cellule), misc::couleurSymbole(cellule.couleur)))
                << "tab " << tab << " " << qPrintable(misc::nomSymbole(cellule.symbole)) << " at "
                << cellule.centre.x() << "," << cellule.centre.y();
    }
}

TEST_F(SymbolsTest, TabOneAfterAListGivesBackTheOpeningScene)
{
    const QImage depart = pageVue();
    const QRect cle = fenetre->imagepage->geometry();
    clic(misc::tabBox(5).center());
    EXPECT_NE(pageVue(), depart);
    clic(misc::tabBox(1).center());
    EXPECT_EQ(pageVue(), depart);
    EXPECT_EQ(fenetre->imagepage->geometry(), cle);
}

TEST_F(SymbolsTest, AClickOutsideEveryTabUnmarksTheBarAndKeepsTheList)
{
    clic(misc::tabBox(3).center());
    const QImage listeB = pageVue();
    for (QPoint p : {QPoint(109, 395), QPoint(150, 380), QPoint(150, 410), QPoint(300, 200)}) {
        // Lit again before each point; otherwise the later clicks would start from a bar already
        // unmarked and prove nothing.
        clic(misc::tabBox(3).center());
        clic(p);
        EXPECT_EQ(couleursOnglets(), ongletsAvec(0)) << p.x() << "," << p.y();
        // Compares the list area alone, since the bar has changed.
        EXPECT_EQ(pageVue().copy(0, 0, 591, 341), listeB.copy(0, 0, 591, 341));
    }
    clic(misc::tabBox(3).center());
    droit(misc::tabBox(6).center());
    // A right click does nothing, so here the whole page, bar included, must match.
    EXPECT_EQ(pageVue(), listeB);
}

} // namespace
