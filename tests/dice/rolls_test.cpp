// The dice and their launchers on the rolling tricks' screens, and what every start shows.
#include "dice/tricktable.h"
#include "dicewindow.h"
#include <algorithm>
#include <vector>

namespace dicetests {
namespace {

using testsupport::countColour;

class RollTest : public DiceWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(RollTest, ClickedDieShowsTheDrawnFaceKeepsItsPointsAndPlaysItsSound)
{
    const int valeur = GetParam();
    demarrer(79);
    harness.takeSounds({});
    const int reseeds = services.random.randomizes();
    for (int numero = 1; numero <= 3; ++numero) {
        lancer(numero, valeur);
        EXPECT_EQ(faceVue(numero), valeur) << "die " << numero;
        EXPECT_EQ(points(numero), valeur);
    }
    EXPECT_EQ(services.random.randomizes(), reseeds + 3) << "every roll reseeds from the clock";
    EXPECT_EQ(harness.takeSounds(QStringLiteral("sound\\dice%1.WAV").arg(valeur)), 3);
}

INSTANTIATE_TEST_SUITE_P(Faces, RollTest, ::testing::Range(1, 7));

TEST_F(DiceWindowTest, AFaceDrawnOverAnotherLeavesNoPipOfTheFirst)
{
    demarrer(106);
    const std::pair<int, int> suites[] = {{6, 1}, {1, 6}, {5, 2}, {4, 3}, {3, 5}};
    for (auto [avant, apres] : suites) {
        lancer(2, avant);
        lancer(2, apres);
        EXPECT_EQ(faceVue(2), apres) << avant << " then " << apres;
    }
    // The pips are rings of red around the die's own colour, on black.
    const QImage vue = die(2)->snapshot();
    EXPECT_TRUE(testsupport::hasColour(vue, QRect(15, 15, 31, 31), QColor(255, 0, 0)));
    EXPECT_EQ(vue.pixelColor(5, 5), QColor(Qt::black));
}

TEST_F(DiceWindowTest, WithSoundOffARollIsSilent)
{
    demarrer(26);
    testsupport::triggerItem(*fenetre, QStringLiteral("OPTIONSSONOFF"));
    const std::size_t avant = services.sounds->played.size();
    lancer(1, 4);
    EXPECT_EQ(faceVue(1), 4);
    EXPECT_EQ(services.sounds->played.size(), avant);
}

TEST_F(DiceWindowTest, LauncherPressShowsThePressedDieAndItsReleaseRollsItsOwnDie)
{
    demarrer(111);
    QTest::mousePress(fenetre->windowHandle(), Qt::LeftButton, {}, auFenetre(launcher(3), {20, 20}));
    EXPECT_EQ(launcher(3)->bitmapNumber(), 213);
    services.random.push({testsupport::rndFor(5, 6)});
    QTest::mouseRelease(fenetre->windowHandle(), Qt::LeftButton, {}, auFenetre(launcher(3), {20, 20}));
    EXPECT_EQ(launcher(3)->bitmapNumber(), 212);
    EXPECT_EQ(facesVues(), (std::array<int, 3>{0, 0, 5}));
    EXPECT_EQ(points(3), 5);
}

TEST_F(DiceWindowTest, RightReleaseRemovesTheDieAndStopsEveryLauncherUntilTheNextScreen)
{
    demarrer(79);
    cliquer(launcher(2), {20, 20}, Qt::RightButton);
    EXPECT_FALSE(die(2)->isVisible());
    EXPECT_FALSE(die(2)->isEnabled());
    EXPECT_TRUE(launcher(2)->isVisible());
    EXPECT_FALSE(launcher(2)->isEnabled());
    EXPECT_EQ(launcher(2)->bitmapNumber(), 213);
    EXPECT_EQ(fenetre->compteur3, QStringLiteral("1"));

    // The other launchers press but launch nothing...
    services.random.push({testsupport::rndFor(6, 6)});
    cliquer(launcher(1), {20, 20});
    EXPECT_EQ(launcher(1)->bitmapNumber(), 213);
    EXPECT_EQ(faceVue(1), 0);
    // ...the middle button neither...
    cliquer(launcher(3), {20, 20}, Qt::MiddleButton);
    EXPECT_EQ(faceVue(3), 0);
    // ...while the dice still shown roll when clicked.
    cliquer(die(1), {60, 60});
    EXPECT_EQ(faceVue(1), 6);

    // A new screen puts the removed die and the launchers back.
    demarrer(79);
    EXPECT_TRUE(die(2)->isVisible());
    EXPECT_TRUE(launcher(2)->isEnabled());
    services.random.push({testsupport::rndFor(2, 6)});
    cliquer(launcher(2), {20, 20});
    EXPECT_EQ(faceVue(2), 2);
}

// Every dice trick's start, whatever it lays on its screen: its caption and code, its tick
// alone in the Tours menu, its page items and the click. A trick fails
// StartCases.EveryTrickOfTheWindowHasOne until it has its row here.
struct Depart {
    int number;
    const char* caption;
    int secretPages;
    bool bibliography;
};

const Depart departs[] = {
    {26, "Tour N° 26 : Les dés sont jetés", 1, true},
    {28, "Tour N° 28 : La partie de dés (1/2)", 2, true},
    {79, "Tour N° 79 : Prophétie avec trois dés", 3, false},
    {83, "Tour N° 83 : Le premier arrivé à 80", 4, true},
    {106, "Tour N° 106 : Les points cachés", 1, false},
    {111, "Tour N° 111 : Les points révélés", 1, true},
    {125, "Tour N° 125 : Je devine les points", 1, false},
};

TEST(StartCases, EveryTrickOfTheWindowHasOne)
{
    std::vector<int> cas;
    for (const Depart& d : departs)
        cas.push_back(d.number);
    EXPECT_TRUE(testsupport::coversEveryTrick(dice::trickTable(), cas));
}

void PrintTo(const Depart& d, std::ostream* out) { *out << "N°" << d.number; }

class CommonStartTest : public DiceWindowTest, public ::testing::WithParamInterface<Depart> {};

TEST_P(CommonStartTest, StartNamesItsScreenTicksOnlyItselfShowsItsPageItemsAndClicks)
{
    const Depart& d = GetParam();
    // From another trick's text page: nothing of it is left.
    demarrer(79);
    testsupport::triggerItem(*fenetre, QStringLiteral("SECRETPAGE3"));
    harness.takeSounds({});

    demarrer(d.number);
    EXPECT_EQ(titre(), QString::fromUtf8(d.caption));
    EXPECT_EQ(fenetre->codetour, QStringLiteral("A%1").arg(d.number));
    EXPECT_TRUE(fenetre->titrepage.isEmpty());
    for (const app::TrickInfo& row : dice::trickTable())
        EXPECT_EQ(fenetre->item(QStringLiteral("TOURSTOUR%1").arg(row.number))->isChecked(), row.number == d.number);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(fenetre->item(QStringLiteral("SECRETPAGE%1").arg(k))->isVisible(), k <= d.secretPages) << k;
    EXPECT_TRUE(fenetre->item(QStringLiteral("EFFETPAGE1"))->isVisible());
    EXPECT_EQ(fenetre->item(QStringLiteral("OPTIONSBIBLIO"))->isVisible(), d.bibliography);
    EXPECT_GE(harness.takeSounds(QStringLiteral("sound\\click.WAV")), 1);
}

INSTANTIATE_TEST_SUITE_P(Tricks, CommonStartTest, ::testing::ValuesIn(departs),
                         [](const ::testing::TestParamInfo<Depart>& info) { return "Trick" + std::to_string(info.param.number); });

// The start of a trick played on rolled dice: the dice it starts with, black, and their
// launchers on an empty white screen; the other dice and launchers hidden.
struct StartCase {
    int number;
    std::vector<int> des;   // the dice its start shows, 1 (left) to 3 (right)

    bool montre(int numero) const { return std::ranges::find(des, numero) != des.end(); }
};

const StartCase startCases[] = {
    {26, {1, 3}}, {28, {1, 2, 3}}, {79, {1, 2, 3}}, {106, {1, 2, 3}}, {111, {1, 2, 3}}, {125, {1, 3}},
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << "N°" << c.number; }

class StartTest : public DiceWindowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, StartShowsItsDiceBlackOnAnEmptyWhiteScreen)
{
    const StartCase& c = GetParam();
    // From another trick's rolled dice and removed launcher: nothing of it is left.
    demarrer(79);
    lancer(1, 3);
    lancer(3, 6);
    cliquer(launcher(2), {20, 20}, Qt::RightButton);

    demarrer(c.number);
    for (int numero = 1; numero <= 3; ++numero) {
        const bool montre = c.montre(numero);
        EXPECT_EQ(die(numero)->isVisible(), montre) << "die " << numero;
        EXPECT_EQ(die(numero)->isEnabled(), montre);
        EXPECT_EQ(launcher(numero)->isVisible(), montre) << "launcher " << numero;
        EXPECT_EQ(launcher(numero)->isEnabled(), montre);
        EXPECT_EQ(faceVue(numero), 0);
        EXPECT_EQ(points(numero), 0);
        EXPECT_EQ(die(numero)->size(), QSize(120, 120));
    }
    EXPECT_EQ(die(1)->pos(), QPoint(97, 155));
    EXPECT_EQ(die(2)->pos(), QPoint(253, 155));
    EXPECT_EQ(die(3)->pos(), QPoint(410, 155));
    EXPECT_EQ(fenetre->compteur3, QStringLiteral("0"));
    const QImage page = fenetre->page->snapshot();
    EXPECT_EQ(countColour(page, page.rect(), Qt::white), page.width() * page.height());

    // A hidden die takes no click: the click lands on the page where the die would be.
    for (int numero = 1; numero <= 3; ++numero) {
        if (c.montre(numero))
            continue;
        services.random.push({testsupport::rndFor(4, 6)});
        cliquer(fenetre->page, die(numero)->geometry().center());
        EXPECT_EQ(points(numero), 0) << "die " << numero;
    }
}

INSTANTIATE_TEST_SUITE_P(Tricks, StartTest, ::testing::ValuesIn(startCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return "Trick" + std::to_string(info.param.number); });

} // namespace
} // namespace dicetests
