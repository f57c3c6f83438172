// N°37: the ball placed by a glass's number, moved to neighbouring glasses with a beep, and
// the glasses taken away by their base; N°42: bottles taken away and put back in the cellar.
#include "boardwindow.h"
#include <array>
#include <vector>

namespace boardtests {
namespace {

const QColor blanc(255, 255, 255);
const QColor noir(0, 0, 0);
const QColor rouge(255, 0, 0);
const QString beep = QStringLiteral("sound\\ringin.wav");

class Verres37 : public BoardOf<37> {
protected:
    static int gauche(int k) { return 60 + 100 * (k - 1); }
    static QPoint numero(int k) { return {gauche(k) + 45, 340}; }
    static QPoint socle(int k) { return {gauche(k) + 30, 290}; }
    static QPoint dedans(int k) { return {gauche(k) + 30, 220}; }
    bool balleDans(int k) const { return pixel({gauche(k) + 30, 245}) == rouge; }
    bool debout(int k) const { return pixel(socle(k)) == noir; }
    // The glasses holding a ball, in order.
    std::vector<int> balles() const
    {
        std::vector<int> ou;
        for (int k = 1; k <= 4; ++k)
            if (balleDans(k))
                ou.push_back(k);
        return ou;
    }
};

TEST_F(Verres37, BeforeTheBallIsPlacedTheGlassesDoNotReact)
{
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0"));
    const QImage depart = pageVue();
    for (int k = 1; k <= 4; ++k) {
        clic(dedans(k));
        clic(socle(k));
    }
    EXPECT_EQ(pageVue(), depart);
    EXPECT_EQ(fenetre->page->fontName(), QStringLiteral("Courier New"));
}

TEST_F(Verres37, TheBallMovesOnlyToAStandingNeighbour)
{
    // Button 3, inside 4, inside 3: the ball ends in 3 after two beeps.
    clic(numero(3));
    EXPECT_EQ(balles(), std::vector<int>{3});
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("3"));
    clic(numero(1));
    EXPECT_EQ(balles(), std::vector<int>{3}) << "one ball per start";
    clic(dedans(4));
    EXPECT_EQ(balles(), std::vector<int>{4});
    clic(dedans(3));
    EXPECT_EQ(balles(), std::vector<int>{3});
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("3"));
    EXPECT_EQ(sons(beep), 2);
    clic(dedans(1));
    EXPECT_EQ(balles(), std::vector<int>{3}) << "not a neighbour";
    clic({240, 250});
    EXPECT_EQ(balles(), std::vector<int>{3}) << "between glasses 2 and 3";
    clic(dedans(2));
    clic(dedans(1));
    EXPECT_EQ(balles(), std::vector<int>{1});
    EXPECT_EQ(sons(beep), 2);
}

TEST_F(Verres37, TheGlassesGoButTheBallsOwnStays)
{
    clic(numero(1));
    clic(socle(1));
    EXPECT_TRUE(debout(1)) << "the ball's own glass cannot go";
    clic(socle(2));
    EXPECT_FALSE(debout(2));
    EXPECT_EQ(pixel({gauche(2) + 1, 220}), blanc) << "the wall is wiped";
    EXPECT_EQ(pixel({gauche(2) + 30, 340}), rouge) << "the number is struck out";
    EXPECT_EQ(fenetre->compteur2, QStringLiteral("1"));
    clic(dedans(2));
    EXPECT_EQ(balles(), std::vector<int>{1}) << "no neighbour left to go to";
    clic(socle(4));
    clic(socle(3));
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("0"));
    EXPECT_EQ(fenetre->compteur3, QStringLiteral("1"));
    EXPECT_EQ(fenetre->compteur4, QStringLiteral("1"));
    EXPECT_TRUE(debout(1));
    EXPECT_EQ(balles(), std::vector<int>{1}) << "the last glass standing holds the ball";
    EXPECT_EQ(sons(beep), 0);
}

TEST_F(Verres37, WithSoundOffTheBallMovesSilently)
{
    fenetre->compteurson = QStringLiteral("1");
    clic(numero(2));
    clic(dedans(1));
    EXPECT_EQ(balles(), std::vector<int>{1});
    EXPECT_EQ(sons(beep), 0);
    fenetre->compteurson = QStringLiteral("0");
}

TEST_F(Verres37, ARestartPutsEveryGlassBack)
{
    clic(numero(2));
    clic(socle(3));
    demarrer(37);
    EXPECT_EQ(balles(), std::vector<int>{});
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(debout(k)) << k;
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0"));
    EXPECT_EQ(fenetre->compteur3, QStringLiteral("0"));
}

// --- N°42 -------------------------------------------------------------------------------

const QColor vin(170, 6, 80);

class Cave42 : public BoardOf<42> {
protected:
    bool bouteille(QPoint place) const { return pixel(place) == vin; }
    // Bottles on each side: top, bottom, left, right; a corner counts for two sides.
    std::array<int, 4> cotes() const
    {
        const QImage vue = pageVue();
        auto bouteille = [&vue](QPoint place) { return vue.pixelColor(place) == vin; };
        std::array<int, 4> n{};
        for (int y = 50; y < 330; y += 40)
            for (int x : {40, 80, 120, 440, 480, 520})
                if (bouteille({x, y + 20})) {
                    if (y < 130)
                        ++n[0];
                    if (y >= 250)
                        ++n[1];
                    if (x < 140)
                        ++n[2];
                    else
                        ++n[3];
                }
        for (int x = 160; x <= 400; x += 40) {
            n[0] += bouteille({x, 90});
            n[1] += bouteille({x, 290});
        }
        return n;
    }
};

TEST_F(Cave42, TheCellarOpensWithNineBottlesOnEachSide)
{
    EXPECT_EQ(cotes(), (std::array<int, 4>{9, 9, 9, 9}));
    EXPECT_TRUE(bouteille({40, 70}));
    EXPECT_FALSE(bouteille({80, 70}));
    EXPECT_EQ(pixel({60, 90}), QColor(250, 250, 250)) << "faint cell lines";
}

TEST_F(Cave42, BottlesAreTakenAwayAndPutInFreePlaces)
{
    droit({40, 70});
    EXPECT_FALSE(bouteille({40, 70}));
    clic({80, 70});
    EXPECT_TRUE(bouteille({80, 70}));
    const QImage avant = pageVue();
    clic({80, 150});
    clic({55, 70});
    droit({80, 230});
    EXPECT_EQ(pageVue(), avant) << "no place there";
}

TEST_F(Cave42, TakingTheTopRowAwayLeavesTheCornersAndTheLines)
{
    for (int x = 160; x <= 400; x += 40)
        droit({x, 90});
    EXPECT_EQ(cotes(), (std::array<int, 4>{2, 9, 9, 9}));
    EXPECT_EQ(pixel({180, 80}), QColor(250, 250, 250));
}

TEST_F(Cave42, AfterTheTheftTheMagicianStillShowsNineASide)
{
    // The thief takes four bottles from the middles of the sides...
    for (QPoint p : {QPoint(200, 90), QPoint(320, 290), QPoint(80, 190), QPoint(480, 190)})
        droit(p);
    // ... the magician moves bottles from the middles into the corners.
    for (QPoint p : {QPoint(160, 90), QPoint(160, 290), QPoint(40, 190), QPoint(440, 190)})
        droit(p);
    for (QPoint p : {QPoint(120, 110), QPoint(520, 110), QPoint(120, 270), QPoint(480, 270)})
        clic(p);
    EXPECT_EQ(cotes(), (std::array<int, 4>{9, 9, 9, 9}));
}

} // namespace
} // namespace boardtests
