// N°28: the dice rolled on part 1, arranged on part 2 by the next-page button (lowest on the
// right, highest in the middle) and put back by the previous-page button.
#include "dicewindow.h"

namespace dicetests {
namespace {

const QString kPartie1 = QStringLiteral("Tour N° 28 : La partie de dés (1/2)");
const QString kPartie2 = QStringLiteral("Tour N° 28 : La partie de dés (2/2)");

using Faces = std::array<int, 3>;

struct PartCase {
    const char* name;
    Faces rolled;     // 0: that die is not rolled
    Faces arranged;
};

void PrintTo(const PartCase& c, std::ostream* out) { *out << c.name; }

class PartTest : public DiceWindowTest, public ::testing::WithParamInterface<PartCase> {
protected:
    void pageSuivante() { testsupport::clickCentre(fenetre->Command3DLEFT[6]); }
    void pagePrecedente() { testsupport::clickCentre(fenetre->Command3DLEFT[5]); }
};

TEST_P(PartTest, NextPageArrangesTheDiceAndPreviousPageShowsThemAsRolled)
{
    const PartCase& c = GetParam();
    demarrer(28);
    for (int numero = 1; numero <= 3; ++numero)
        if (c.rolled[numero - 1])
            lancer(numero, c.rolled[numero - 1]);
    ASSERT_EQ(facesVues(), c.rolled);
    const std::size_t sons = services.sounds->played.size();

    pageSuivante();
    EXPECT_EQ(titre(), kPartie2);
    EXPECT_EQ(facesVues(), c.arranged);
    // The rolled points stay as they were, and nothing is heard.
    EXPECT_EQ(points(1), c.rolled[0]);
    EXPECT_EQ(points(2), c.rolled[1]);
    EXPECT_EQ(points(3), c.rolled[2]);
    EXPECT_EQ(services.sounds->played.size(), sons);

    // One press, one screen: a second press of the next-page button changes nothing.
    pageSuivante();
    EXPECT_EQ(titre(), kPartie2);
    EXPECT_EQ(facesVues(), c.arranged);

    pagePrecedente();
    EXPECT_EQ(titre(), kPartie1);
    // A die that was never rolled kept what the arrangement drew on it.
    Faces attendu = c.rolled;
    for (int i = 0; i < 3; ++i)
        if (!c.rolled[i])
            attendu[i] = c.arranged[i];
    EXPECT_EQ(facesVues(), attendu);
    pagePrecedente();
    EXPECT_EQ(titre(), kPartie1);
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, PartTest,
    ::testing::Values(PartCase{"ThreeSixFive", {3, 6, 5}, {5, 6, 3}},
                      PartCase{"TwoFiveFour", {2, 5, 4}, {4, 5, 2}},
                      PartCase{"FourFourOne", {4, 4, 1}, {4, 4, 1}},
                      PartCase{"OneFourFour", {1, 4, 4}, {4, 4, 1}},
                      PartCase{"AllSixes", {6, 6, 6}, {6, 6, 6}},
                      PartCase{"RightDieNotRolled", {2, 5, 0}, {2, 5, 0}},
                      PartCase{"NoneRolled", {0, 0, 0}, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<PartCase>& info) { return std::string(info.param.name); });

TEST_F(DiceWindowTest, OnPartTwoTheDiceAndLaunchersRollNothingAndTheirColoursStayWithTheirPlaces)
{
    demarrer(28);
    lancer(1, 2);
    lancer(2, 3);
    lancer(3, 6);
    testsupport::clickCentre(fenetre->Command3DLEFT[6]);
    ASSERT_EQ(titre(), kPartie2);
    ASSERT_EQ(facesVues(), (Faces{3, 6, 2}));
    // faceVue reads each die in its own place's colour: blue, yellow, green.
    const QImage milieu = die(2)->snapshot();
    EXPECT_EQ(milieu.pixelColor(30, 30), QColor(255, 255, 0));

    services.random.setFallback(testsupport::rndFor(1, 6));
    cliquer(die(1), {60, 60});
    cliquer(launcher(3), {20, 20});
    EXPECT_EQ(launcher(3)->bitmapNumber(), 212);
    EXPECT_EQ(facesVues(), (Faces{3, 6, 2}));
    EXPECT_EQ(points(1), 2);

    // Back on part 1 the dice roll again.
    testsupport::clickCentre(fenetre->Command3DLEFT[5]);
    cliquer(die(1), {60, 60});
    EXPECT_EQ(faceVue(1), 1);
}

TEST_F(DiceWindowTest, OnTheBibliographyOpenedFromPartOneThePageButtonsChangeNoPart)
{
    demarrer(28);
    lancer(1, 4);
    ouvrirPageTexte(QStringLiteral("EF"), QStringLiteral("BIBLIOGRAPHIE :"));
    ASSERT_EQ(titre(), kPartie1) << "the bibliography keeps the screen's caption";
    const QImage page = fenetre->page->snapshot();
    testsupport::clickCentre(fenetre->Command3DLEFT[6]);
    EXPECT_EQ(titre(), kPartie1);
    EXPECT_EQ(fenetre->page->snapshot(), page);
    EXPECT_FALSE(die(1)->isVisible());
}

TEST_F(DiceWindowTest, PageButtonsLeaveTheOtherDiceTricksAlone)
{
    demarrer(79);
    lancer(1, 3);
    const QString avant = titre();
    testsupport::clickCentre(fenetre->Command3DLEFT[6]);
    testsupport::clickCentre(fenetre->Command3DLEFT[5]);
    EXPECT_EQ(titre(), avant);
    EXPECT_EQ(faceVue(1), 3);
}

} // namespace
} // namespace dicetests
