// Previous and next trick (menu items and left buttons 2 and 3) and the restart button of
// the dice window.
#include "dice/tricktable.h"
#include "dicewindow.h"

namespace dicetests {
namespace {

// Filled during static initialisation, before a test runs. The tests step by position in this
// list, not by trick number; the F8 and F9 test reads index 3, so the table needs at least four
// tricks.
const std::vector<int> kOrdre = testsupport::trickNumbers(dice::trickTable());   // in menu order

enum class Sens { Precedent, Suivant };

struct NavigationCase {
    const char* name;
    Sens sens;
    bool parBouton;   // the left panel's button rather than the menu item
};

void PrintTo(const NavigationCase& c, std::ostream* out) { *out << c.name; }

class NavigationTest : public DiceWindowTest, public ::testing::WithParamInterface<NavigationCase> {
protected:
    void commande()
    {
        const NavigationCase& c = GetParam();
        if (c.parBouton)
            testsupport::clickCentre(fenetre->Command3DLEFT[c.sens == Sens::Precedent ? 2 : 3]);
        else
            testsupport::triggerItem(*fenetre, c.sens == Sens::Precedent ? QStringLiteral("TOURTOURDAVANT") : QStringLiteral("TOURPROCHAINTOUR"));
    }
};

// Walks the whole list from one end, forward from index 0 or backward from the last, then gives
// one command too many to reach the message.
TEST_P(NavigationTest, OneCommandMovesOneTrickInMenuOrderAndStopsAtTheEnd)
{
    const bool suivant = GetParam().sens == Sens::Suivant;
    // Signed, because the backward walk ends when rang reaches -1; an unsigned rang would wrap and
    // never be below 0.
    const int dernier = int(kOrdre.size()) - 1;
    const int premier = suivant ? 0 : dernier;
    const int pas = suivant ? 1 : -1;

    // With no trick running nothing happens.
    commande();
    // A running trick's code is A and its number, such as A28; 0 stands for none.
    EXPECT_EQ(fenetre->codetour, QStringLiteral("0"));
    EXPECT_TRUE(services.dialogs.calls().empty());

    demarrer(kOrdre[premier]);
    // Gives die 1 points to lose, so the zero checked after the first move proves a reset. The
    // trick at either end must therefore show die 1.
    lancer(1, 5);
    for (int rang = premier + pas; rang >= 0 && rang <= dernier; rang += pas) {
        commande();
        EXPECT_EQ(fenetre->codetour, QStringLiteral("A%1").arg(kOrdre[rang]));
        EXPECT_EQ(titre(), fenetre->trickInfo(kOrdre[rang])->startCaption);
        EXPECT_TRUE(fenetre->item(QStringLiteral("TOURSTOUR%1").arg(kOrdre[rang]))->isChecked());
        EXPECT_EQ(points(1), 0) << "a new screen";
    }
    // Set before the command, since the message is raised and answered while the command runs.
    services.dialogs.answerMsgBox(platform::AnswerOk);
    commande();
    EXPECT_EQ(fenetre->codetour, QStringLiteral("A%1").arg(suivant ? kOrdre.back() : kOrdre.front()));
    const testsupport::DialogCall& message = services.dialogs.lastCall();
    EXPECT_EQ(message.prompt, suivant ? QStringLiteral("Ce tour est le dernier de la liste. ")
                                      : QStringLiteral("Ce tour est le premier de la liste. "));
    EXPECT_EQ(message.style, 64);
    EXPECT_EQ(message.title, QStringLiteral("Information!"));
}

// Each name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, NavigationTest,
    ::testing::Values(NavigationCase{"PreviousItem", Sens::Precedent, false},
                      NavigationCase{"PreviousButton", Sens::Precedent, true},
                      NavigationCase{"NextItem", Sens::Suivant, false},
                      NavigationCase{"NextButton", Sens::Suivant, true}),
    [](const ::testing::TestParamInfo<NavigationCase>& info) { return std::string(info.param.name); });

TEST_F(DiceWindowTest, F8AndF9RunThePreviousAndNextTrick)
{
    // Starts at index 2 to stay clear of both ends: F9 goes to 3, then two F8 presses go back
    // through 2 to 1.
    demarrer(kOrdre[2]);
    QTest::keyClick(fenetre, Qt::Key_F9);
    EXPECT_EQ(fenetre->codetour, QStringLiteral("A%1").arg(kOrdre[3]));
    QTest::keyClick(fenetre, Qt::Key_F8);
    QTest::keyClick(fenetre, Qt::Key_F8);
    EXPECT_EQ(fenetre->codetour, QStringLiteral("A%1").arg(kOrdre[1]));
}

TEST_F(DiceWindowTest, RestartWithNoTrickSaysSoAndShowsTheClosedCurtain)
{
    services.dialogs.answerMsgBox(platform::AnswerOk);
    testsupport::clickCentre(fenetre->AFFICHERTOUR, Qt::RightButton);
    EXPECT_EQ(services.dialogs.lastCall().prompt,
              QStringLiteral("Vous devez démarrer un tour de brivane pour afficher le contenu."));
    EXPECT_EQ(fenetre->AFFICHERTOUR->bitmapNumber(), 159);
    EXPECT_EQ(fenetre->codetour, QStringLiteral("0"));
}

TEST_F(DiceWindowTest, RestartStartsTheRunningTrickAgainFromAnyScreen)
{
    // From N°28's second part: back to the dice as the start lays them, unrolled.
    demarrer(28);
    // Leaves two dice with points and the third black, so the restart has something to clear.
    lancer(1, 2);
    lancer(2, 3);
    testsupport::clickCentre(fenetre->Command3DLEFT[6]);
    ASSERT_EQ(titre(), QStringLiteral("Tour N° 28 : La partie de dés (2/2)"));
    // Pressed and released separately so that the picture held in between can be read.
    QTest::mousePress(fenetre->AFFICHERTOUR, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(fenetre->AFFICHERTOUR->bitmapNumber(), 158);
    QTest::mouseRelease(fenetre->AFFICHERTOUR, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(fenetre->AFFICHERTOUR->bitmapNumber(), 159);
    EXPECT_EQ(titre(), QStringLiteral("Tour N° 28 : La partie de dés (1/2)"));
    // faceVue gives 0 only for a die that is black all over, so no pip is left.
    EXPECT_EQ(facesVues(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(points(1), 0);
    EXPECT_TRUE(die(2)->isVisible());

    // From a text page: the page reset has hidden the dice; the restart shows them again.
    ouvrirPageTexte(QStringLiteral("EF"), QStringLiteral("EFFET :"));
    ASSERT_FALSE(die(1)->isVisible());
    testsupport::clickCentre(fenetre->AFFICHERTOUR);
    EXPECT_TRUE(fenetre->titrepage.isEmpty());
    EXPECT_TRUE(die(1)->isVisible());
    // The click goes through the window, so this roll proves the die is in front and working, not
    // merely marked visible.
    lancer(1, 6);
    EXPECT_EQ(faceVue(1), 6);
}

} // namespace
} // namespace dicetests
