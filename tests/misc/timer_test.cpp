// The trick timer and the page keys of the miscellaneous window: a tick runs the step of
// the animated trick whose screen is shown, Pause and Enter stop and restart the timer,
// and the key tricks get the keys pressed on their screen.
#include "miscwindow.h"
#include "app/tricktimer.h"
#include "misc/pagekeys.h"
#include "support/printlog.h"
#include "platform/timer.h"

namespace misctests {
namespace {

class Minuterie : public MiscWindowTest {
protected:
    int tics = 0;
    // A count beside the trick's own step, under the same guard.
    void compterTics(int numero)
    {
        ASSERT_TRUE(fenetre->trick(numero).timer1) << "no step";
        app::addTimerStep(*fenetre, numero, [this] { ++tics; });
    }
    void tic()
    {
        fenetre->Timer1->setEnabled(true);
        fenetre->Timer1->fire();
    }
};

TEST_F(Minuterie, ATickRunsTheStepOfTheAnimatedTrickOnItsScreenOnly)
{
    for (int numero : {3, 14, 15, 16, 17, 18, 40, 112, 114, 120, 127, 129}) {
        SCOPED_TRACE(numero);
        tics = 0;
        demarrer(numero);
        compterTics(numero);
        tic();
        EXPECT_EQ(tics, 1);
        // The bibliography page keeps the screen's caption; the step does not draw there.
        if (fenetre->trickInfo(numero)->bibliography) {
            menu(QStringLiteral("OPTIONSBIBLIO"));
            ASSERT_EQ(fenetre->titrepage, QStringLiteral("BIBLIOGRAPHIE :"));
            tic();
        }
        menu(QStringLiteral("EFFETPAGE1"));
        tic();
        EXPECT_EQ(tics, 1);
    }
    // A trick that is not animated has no step.
    demarrer(4);
    EXPECT_FALSE(fenetre->trick(4).timer1);
}

TEST_F(Minuterie, N40sSecretPage2HasItsOwnStep)
{
    demarrer(40);
    // The city is printed in the medallion, its line at (254, 101).
    auto ville = [this] {
        int n = 0;
        for (const testsupport::Printed& texte : testsupport::printedOn(*fenetre->page))
            n += texte.x == 254 && texte.y == 101 ? 1 : 0;
        return n;
    };
    compterTics(40);
    menu(QStringLiteral("SECRETPAGE2"));
    ASSERT_EQ(legende(), QStringLiteral("Tour N° 40 : Réincarnation psychique (secret, page 2/5)"));
    EXPECT_EQ(ville(), 0);
    tic();
    EXPECT_EQ(ville(), 1);
    EXPECT_EQ(tics, 0);
    menu(QStringLiteral("SECRETPAGE3"));
    tic();
    EXPECT_EQ(ville(), 0);
}

TEST_F(Minuterie, PauseAndEnterStopAndRestartTheTimerOfTheAnimatedTricksOnAnyScreen)
{
    for (int numero : {14, 15, 16, 17, 18, 40, 94, 112, 114}) {
        SCOPED_TRACE(numero);
        demarrer(numero);
        fenetre->Timer1->setEnabled(true);
        touche(Qt::Key_Pause);
        EXPECT_FALSE(fenetre->Timer1->isEnabled());
        menu(QStringLiteral("OPTIONSBIBLIO"));
        touche(Qt::Key_Return);
        EXPECT_TRUE(fenetre->Timer1->isEnabled());
    }
    for (int numero : {3, 6, 120, 127, 129}) {
        SCOPED_TRACE(numero);
        demarrer(numero);
        fenetre->Timer1->setEnabled(false);
        touche(Qt::Key_Return);
        EXPECT_FALSE(fenetre->Timer1->isEnabled());
        fenetre->Timer1->setEnabled(true);
        touche(Qt::Key_Pause);
        EXPECT_TRUE(fenetre->Timer1->isEnabled());
    }
}

TEST_F(Minuterie, TheKeyTricksGetTheKeyCodeOnTheirScreenOnly)
{
    for (int numero : {3, 6}) {
        SCOPED_TRACE(numero);
        demarrer(numero);
        std::vector<int> codes;
        ASSERT_TRUE(fenetre->trick(numero).pageKeyDown) << "no keys";
        misc::addPageKey(*fenetre, numero, [&codes](int code) { codes.push_back(code); });
        touche(Qt::Key_P);
        touche(Qt::Key_2);
        touche(Qt::Key_Return);
        EXPECT_EQ(codes, (std::vector<int>{80, 50, 13}));
        if (fenetre->trickInfo(numero)->bibliography) {
            menu(QStringLiteral("OPTIONSBIBLIO"));
            touche(Qt::Key_P);
        }
        menu(QStringLiteral("EFFETPAGE1"));
        touche(Qt::Key_P);
        EXPECT_EQ(codes.size(), 3u);
    }
}

} // namespace
} // namespace misctests
