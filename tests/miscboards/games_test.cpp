// N°54's Nim discs and N°95's matches: the clicks, and the methods the trick's pages teach,
// played on the boards the starts lay.
#include "boardwindow.h"
#include "app/pages/pagelibrary.h"
#include "support/pageshape.h"
#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <vector>

namespace boardtests {
namespace {

const QColor blanc(255, 255, 255);
const QColor noir(0, 0, 0);
const QColor jaune(255, 255, 0);
const QColor rouge(255, 0, 0);

// --- N°54 -------------------------------------------------------------------------------

using Rangees = std::array<int, 7>;

// The digital sum of the pages: the rows in base 2, added column by column without
// carrying, each column kept only for its parity.
int sommeDigitale(const Rangees& r) { return std::accumulate(r.begin(), r.end(), 0, std::bit_xor<int>()); }

// The magician's answer by that rule: from a position outside the kernel, the row and the
// discs left in it that bring the sum back to 0.
std::pair<int, int> reponse(const Rangees& r)
{
    const int s = sommeDigitale(r);
    for (int i = 0; i < 7; ++i)
        if ((r[i] ^ s) < r[i])
            return {i, r[i] ^ s};
    return {-1, -1};
}

// Every position the game can reach from the start: row i keeps 0 to i discs.
std::vector<Rangees> positionsAtteignables()
{
    std::vector<Rangees> positions;
    for (int code = 0; code < 8 * 7 * 6 * 5 * 4 * 3 * 2; ++code) {
        Rangees r{};
        int c = code;
        for (int i = 6; i >= 0; --i) {
            r[size_t(i)] = c % (i + 2);
            c /= i + 2;
        }
        positions.push_back(r);
    }
    return positions;
}

// The move as page 2 teaches to find it by hand: the leftmost column whose sum is odd, any
// row with a 1 in it, and in that row's digits each one under a 1 of the digital sum changed;
// the digits read are the discs to leave. One move for each row the rule lets him choose.
std::vector<std::pair<int, int>> coupsALaMain(const Rangees& r)
{
    std::array<int, 3> colonnes{};   // the sums of the 4s, 2s and 1s columns
    for (int n : r)
        for (int c = 0; c < 3; ++c)
            colonnes[size_t(c)] += (n >> (2 - c)) & 1;
    int gauche = -1;
    for (int c = 0; c < 3 && gauche < 0; ++c)
        if (colonnes[size_t(c)] % 2 == 1)
            gauche = c;
    std::vector<std::pair<int, int>> coups;
    if (gauche < 0)
        return coups;
    for (int i = 0; i < 7; ++i) {
        if (((r[size_t(i)] >> (2 - gauche)) & 1) == 0)
            continue;
        int laisse = 0;
        for (int c = 0; c < 3; ++c) {
            int chiffre = (r[size_t(i)] >> (2 - c)) & 1;
            if (colonnes[size_t(c)] % 2 == 1)
                chiffre = 1 - chiffre;
            laisse = 2 * laisse + chiffre;
        }
        coups.push_back({i, laisse});
    }
    return coups;
}

class Nim54 : public BoardOf<54> {
protected:
    static QPoint centre(int rangee, int i) { return {180 + 40 * (i - 1), 10 + 40 * rangee}; }
    // The discs the page shows, row by row.
    Rangees lire() const
    {
        const QImage vue = pageVue();
        Rangees r{};
        for (int rangee = 1; rangee <= 7; ++rangee)
            for (int i = 1; i <= 7; ++i)
                if (vue.pixelColor(centre(rangee, i)) == noir)
                    ++r[rangee - 1];
        return r;
    }
    // Takes the last discs of a row of 'avant' discs until 'reste' stay.
    void prendre(int rangee, int avant, int reste)
    {
        for (int i = avant; i > reste; --i)
            clic(centre(rangee, i) + QPoint(17, -17));
    }
};

TEST_F(Nim54, TheStartLaysRowsOfOneToSevenDiscs)
{
    EXPECT_EQ(lire(), (Rangees{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(pixel({180 + 40 * 7, 290}), blanc) << "nothing beyond the seventh disc";
}

TEST_F(Nim54, ClicksTakeDiscsAndPutThemBackAndEdgesDoNothing)
{
    clic(centre(7, 3));
    EXPECT_EQ(lire(), (Rangees{1, 2, 3, 4, 5, 6, 6}));
    const QImage avant = pageVue();
    for (QPoint p : {QPoint(198, 290), QPoint(200, 290), QPoint(242, 290), QPoint(180, 70), QPoint(180, 112)})
        clic(p);
    droit(centre(5, 5));
    EXPECT_EQ(pageVue(), avant);
    droit(centre(7, 3));
    EXPECT_EQ(lire(), (Rangees{1, 2, 3, 4, 5, 6, 7}));
    for (int i = 1; i <= 7; ++i)
        prendre(i, i, 0);
    EXPECT_EQ(lire(), Rangees{});
}

// The starting position is in the kernel: whatever the spectator, who begins, takes, the
// rule of the pages always has an answer that puts it back there, and the magician takes
// the last disc. Checked over every position the game can reach from the start.
TEST(Nim54Method, EveryMoveFromTheKernelLeavesItAndTheRuleAlwaysComesBack)
{
    int positions = 0;
    for (const Rangees& r : positionsAtteignables()) {
        ++positions;
        const bool noyau = sommeDigitale(r) == 0;
        if (!noyau) {
            const auto [rangee, reste] = reponse(r);
            ASSERT_GE(rangee, 0);
            Rangees apres = r;
            apres[rangee] = reste;
            ASSERT_EQ(sommeDigitale(apres), 0);
            continue;
        }
        for (int i = 0; i < 7; ++i)
            for (int reste = 0; reste < r[i]; ++reste) {
                Rangees apres = r;
                apres[i] = reste;
                ASSERT_NE(sommeDigitale(apres), 0);
            }
    }
    EXPECT_EQ(positions, 40320);
    EXPECT_EQ(sommeDigitale({1, 2, 3, 4, 5, 6, 7}), 0);
}

// The hand method of page 2 finds a move from every position outside the kernel the game
// can reach, whichever row with a 1 in the column the magician picks: it takes at least one
// disc and leaves a kernel position. Inside the kernel it finds none. And the page's example.
TEST(Nim54Method, TheHandMethodFindsTheMoveBackToTheKernel)
{
    int moves = 0;
    for (const Rangees& r : positionsAtteignables()) {
        const auto coups = coupsALaMain(r);
        ASSERT_EQ(coups.empty(), sommeDigitale(r) == 0);
        for (const auto& [rangee, laisse] : coups) {
            ASSERT_LT(laisse, r[size_t(rangee)]) << "the move must take discs";
            Rangees apres = r;
            apres[size_t(rangee)] = laisse;
            ASSERT_EQ(sommeDigitale(apres), 0);
            ++moves;
        }
    }
    EXPECT_GT(moves, 0);
    // He leaves 3 on the row of 7: the sum is 100, and the row of 5 keeps 1 disc.
    const auto exemple = coupsALaMain({1, 2, 3, 4, 5, 6, 3});
    EXPECT_NE(std::find(exemple.begin(), exemple.end(), std::pair<int, int>{4, 1}), exemple.end());
    EXPECT_EQ(sommeDigitale({1, 2, 3, 4, 5, 6, 3}), 4);
    const app::pages::Page* page = app::pages::PageLibrary::program()
                                       .find(QStringLiteral("misc"), 54)
                                       ->find(app::pages::PageKind::Secret, 2);
    ASSERT_NE(page, nullptr);
    const QString texte = testsupport::textLinesOf(*page).join(QLatin1Char(' '));
    for (const char* dit : {"il laisse 3 billes sur la ligne de 7", "la somme digitale vaut 100",
                            "ligne de 5 (101) devient 001 : laissez-y 1 bille, prenez-en 4."})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(dit))) << dit;
}

// Games played on the board: the spectator makes every first move there is and then takes
// one disc from the longest row each turn; the magician answers by the rule, and takes the
// last disc.
TEST_F(Nim54, PlayedOnTheBoardTheMagicianTakesTheLastDisc)
{
    for (int premiere = 1; premiere <= 7; ++premiere)
        for (int reste : {0, premiere - 1}) {
            demarrer(54);
            Rangees r = {1, 2, 3, 4, 5, 6, 7};
            prendre(premiere, premiere, reste);
            r[premiere - 1] = reste;
            bool magicienDernier = false;
            for (int tour = 0; tour < 40 && !magicienDernier; ++tour) {
                ASSERT_EQ(lire(), r) << "the board shows every disc taken";
                const auto coups = coupsALaMain(r);
                ASSERT_FALSE(coups.empty()) << "the spectator left a kernel position";
                const auto [rangee, laisse] = coups.back();
                prendre(rangee + 1, r[rangee], laisse);
                r[rangee] = laisse;
                magicienDernier = r == Rangees{};
                if (magicienDernier)
                    break;
                const int longue = int(std::max_element(r.begin(), r.end()) - r.begin());
                prendre(longue + 1, r[longue], r[longue] - 1);
                --r[longue];
                ASSERT_NE(r, Rangees{}) << "the spectator took the last disc";
            }
            EXPECT_TRUE(magicienDernier) << premiere << " " << reste;
            EXPECT_EQ(lire(), Rangees{});
        }
}

// --- N°95 -------------------------------------------------------------------------------

class Allumettes95 : public BoardOf<95> {
protected:
    static constexpr std::array<int, 4> hauts = {15, 115, 215, 315};
    static bool allumette(const QImage& vue, int rangee, int k)
    {
        const int x = 20 + 20 * k;
        const int t = hauts[rangee - 1];
        return vue.pixelColor(x, t + 5) == rouge && vue.pixelColor(x, t + 50) == jaune;
    }
    bool allumette(int rangee, int k) const { return allumette(pageVue(), rangee, k); }
    // Matches on the top, bottom, left and right sides; corners count for two sides.
    std::array<int, 4> cotes() const
    {
        const QImage vue = pageVue();
        std::array<int, 4> n{};
        for (int rangee = 1; rangee <= 4; ++rangee)
            for (int k = 0; k < 30; ++k)
                if (allumette(vue, rangee, k)) {
                    n[0] += rangee == 1;
                    n[1] += rangee == 4;
                    n[2] += k <= 5;
                    n[3] += k >= 24;
                }
        return n;
    }
    int total() const
    {
        const QImage vue = pageVue();
        int n = 0;
        for (int rangee = 1; rangee <= 4; ++rangee)
            for (int k = 0; k < 30; ++k)
                n += allumette(vue, rangee, k);
        return n;
    }
    void ajouter(int rangee, int k) { clic({20 + 20 * k, hauts[rangee - 1] + 40}); }
    void enlever(int rangee, int k) { clic({20 + 20 * k, hauts[rangee - 1] + 5}); }
};

TEST_F(Allumettes95, TheSquareOpensWithTenMatchesASide)
{
    EXPECT_EQ(total(), 26);
    EXPECT_EQ(cotes(), (std::array<int, 4>{10, 10, 10, 10}));
    EXPECT_EQ(pixel({20 + 20 * 2 + 10, 50}), blanc) << "matches never touch";
}

TEST_F(Allumettes95, ClicksLayAndRemoveMatchesOnlyInTheSlots)
{
    ajouter(1, 0);
    EXPECT_TRUE(allumette(1, 0));
    enlever(1, 0);
    EXPECT_FALSE(allumette(1, 0));
    EXPECT_EQ(pixel({20, 50}), blanc);
    const QImage avant = pageVue();
    for (QPoint p : {QPoint(300, 150), QPoint(131, 250), QPoint(20, 100), QPoint(40, 200), QPoint(30, 50)})
        clic(p);
    droit({20 + 20 * 7, 50});
    droit({20 + 20 * 2, 20});
    ajouter(1, 2);
    EXPECT_EQ(pageVue(), avant) << "between rows and slots, outside the sides, the right button, a laid match";
    for (int rangee = 1; rangee <= 4; ++rangee)
        for (int k = 0; k < 30; ++k)
            if (rangee == 1 || rangee == 4 || k <= 5 || k >= 24)
                ajouter(rangee, k);
    EXPECT_EQ(total(), 84);
}

// The pages' method: the first match of the top row goes beside the fifth, and one match
// is added to the left side; every side still counts ten. The same principle repeats, from
// the top and bottom rows' corners, as long as the corners hold matches.
TEST_F(Allumettes95, AddingAMatchKeepsTenOnEverySideAsOftenAsTheMethodIsRepeated)
{
    enlever(1, 2);
    ajouter(1, 10);
    ajouter(3, 3);
    EXPECT_EQ(total(), 27);
    EXPECT_EQ(cotes(), (std::array<int, 4>{10, 10, 10, 10}));

    struct Repetition {
        int rangee, depuis, vers, coteRangee, coteK;
    };
    const Repetition suite[] = {
        {1, 3, 12, 2, 3}, {4, 3, 12, 2, 2}, {1, 26, 16, 3, 26}, {4, 27, 16, 2, 26},
    };
    int attendu = 27;
    for (const Repetition& r : suite) {
        enlever(r.rangee, r.depuis);
        ajouter(r.rangee, r.vers);
        ajouter(r.coteRangee, r.coteK);
        EXPECT_EQ(total(), ++attendu);
        EXPECT_EQ(cotes(), (std::array<int, 4>{10, 10, 10, 10})) << attendu;
    }
}

} // namespace
} // namespace boardtests
