// Previous and next trick (Tours menu, F8 and F9, left buttons 2 and 3) and the restart
// button of the number window.
#include "numbertricksfixture.h"
#include <QApplication>
#include <QTest>

namespace numbertests {
namespace {

// The expected walk for the whole file: front() is where going back stops and back() is where
// going forward stops.
const std::vector<int> ordre = testsupport::trickNumbers(numbers::trickTable());   // in menu order

// The trailing space belongs to the prompt, because attendreInformation() compares the whole text
// exactly.
const char* const premier = "Ce tour est le premier de la liste. ";
const char* const dernier = "Ce tour est le dernier de la liste. ";
const char* const aucunTour = "Vous devez démarrer un tour de brivane pour afficher le contenu.";

class Navigation : public NumberWindowTest {
protected:
    void SetUp() override
    {
        NumberWindowTest::SetUp();
        // Qt delivers shortcuts to the active window, so the window is activated once the base
        // fixture has opened it and before a test sends F8 or F9.
        fenetre->activateWindow();
        QApplication::setActiveWindow(fenetre);
    }
    int tourAffiche() const { return fenetre->runningTrick(); }
    // The left panel's button as a person clicks it: press and release on it.
    void bouton(int index) { testsupport::clickCentre(fenetre->Command3DLEFT[std::size_t(index)]); }
    void touche(Qt::Key key) { QTest::keyClick(fenetre, key); }
    // A full restart takes both halves: the press changes the button's picture and the release
    // carries out the command.
    void refaire()
    {
        testsupport::pressOver(fenetre, fenetre->AFFICHERTOUR);
        testsupport::releaseOver(fenetre, fenetre->AFFICHERTOUR);
    }
    // The information box with this prompt, and nothing else, since the last look.
    void attendreInformation(const char* prompt)
    {
        // Guards the front() below, which has no meaning on an empty list. A failure leaves this
        // helper before clear(), so the old calls would still be counted by the next look.
        ASSERT_EQ(services.dialogs.calls().size(), 1u);
        const testsupport::DialogCall& call = services.dialogs.calls().front();
        EXPECT_EQ(call.prompt, QString::fromUtf8(prompt));
        EXPECT_EQ(call.style, 64);
        EXPECT_EQ(call.title, QLatin1String("Information!"));
        // Empties the record so that the next call to this helper can again expect exactly one
        // box.
        services.dialogs.clear();
    }
};

TEST_F(Navigation, NextWalksTheWholeListInMenuOrderAndStopsOnTheLastWithItsMessage)
{
    demarrer(ordre.front());
    // Starts at 1 because the first trick is already running. Step 1 uses the menu, step 2 the
    // button and step 3 the key, and then the cycle repeats, so the three routes must be
    // interchangeable.
    for (std::size_t i = 1; i < ordre.size(); ++i) {
        // F9, the menu item and the left button 3 take turns.
        if (i % 3 == 0)
            touche(Qt::Key_F9);
        else if (i % 3 == 1)
            menu("TOURPROCHAINTOUR");
        else
            bouton(3);
        // Stops at the first wrong trick, since each later step starts from the one reached here.
        ASSERT_EQ(tourAffiche(), ordre[i]) << "after " << ordre[i - 1];
        EXPECT_EQ(fenetre->titrefenetre(), fenetre->trickInfo(ordre[i])->startCaption);
        EXPECT_EQ(cochés(), QStringList{QString::number(ordre[i])});
    }
    // Reaching the last trick is silent. The message belongs to the attempt to go beyond it, which
    // is made twice below by different routes.
    EXPECT_TRUE(services.dialogs.calls().empty());

    services.dialogs.answerMsgBox(platform::AnswerOk);
    touche(Qt::Key_F9);
    attendreInformation(dernier);
    EXPECT_EQ(tourAffiche(), ordre.back());
    services.dialogs.answerMsgBox(platform::AnswerOk);
    bouton(3);
    attendreInformation(dernier);
    EXPECT_EQ(tourAffiche(), ordre.back());
}

TEST_F(Navigation, PreviousWalksBackToTheFirstAndStopsThereWithItsMessage)
{
    demarrer(ordre.back());
    // The index is a signed int so that it can drop below zero and end the loop; an unsigned one
    // would wrap round. With 31 tricks it starts at 29, and 29 % 3 = 2 picks the button.
    for (int i = int(ordre.size()) - 2; i >= 0; --i) {
        if (i % 3 == 0)
            touche(Qt::Key_F8);
        else if (i % 3 == 1)
            menu("TOURTOURDAVANT");
        else
            bouton(2);
        ASSERT_EQ(tourAffiche(), ordre[std::size_t(i)]) << "after " << ordre[std::size_t(i) + 1];
    }
    services.dialogs.answerMsgBox(platform::AnswerOk);
    touche(Qt::Key_F8);
    attendreInformation(premier);
    EXPECT_EQ(tourAffiche(), ordre.front());
    EXPECT_EQ(fenetre->titrefenetre(), fenetre->trickInfo(ordre.front())->startCaption);
}

TEST_F(Navigation, WithNoTrickRunningTheTrickCommandsDoNothing)
{
    // The caption is saved before the four commands, which must leave it, the "0" in codetour and
    // the empty list of boxes as they were.
    const QString legende = fenetre->titrefenetre();
    touche(Qt::Key_F8);
    touche(Qt::Key_F9);
    bouton(2);
    bouton(3);
    EXPECT_EQ(fenetre->codetour, QLatin1String("0"));
    EXPECT_EQ(fenetre->titrefenetre(), legende);
    EXPECT_TRUE(services.dialogs.calls().empty());
}

TEST_F(Navigation, TheTrickCommandsGoByTheTrickFromAnyOfItsPages)
{
    demarrer(27);
    menu("SECRETPAGE3");
    ASSERT_EQ(fenetre->titrefenetre(), QStringLiteral("Tour N° 27 : Le mystère de l'anneau (secret, page 3/4)"));
    touche(Qt::Key_F9);
    // The next trick is the next entry in the list, not the next number: 27 is followed by 29. The
    // secret page that was showing plays no part in the choice.
    EXPECT_EQ(tourAffiche(), 29);
    EXPECT_EQ(fenetre->titrefenetre(), QStringLiteral("Tour N° 29 : Une affaire de nombres"));
    EXPECT_EQ(fenetre->titrepage, QLatin1String("CALCULER :"));
    EXPECT_TRUE(fenetre->Lecture->isVisible());

    menu("EFFETPAGE1");
    // Goes back from a page of trick 29 and lands on the start screen of trick 27, not on the
    // secret page left earlier.
    bouton(2);
    EXPECT_EQ(fenetre->titrefenetre(), QStringLiteral("Tour N° 27 : Le mystère de l'anneau"));

    // The first trick's message holds on its pages too, and the page stays.
    demarrer(10);
    menu("EFFETPAGE1");
    const QString page = fenetre->titrefenetre();
    services.dialogs.answerMsgBox(platform::AnswerOk);
    bouton(2);
    attendreInformation(premier);
    EXPECT_EQ(fenetre->titrefenetre(), page);
}

// A separate name groups the restart tests in the results while they reuse the activation,
// refaire() and the message check.
class Restart : public Navigation {};

TEST_F(Restart, WithNoTrickItSaysOneMustBeStartedAndClosesTheCurtain)
{
    testsupport::pressOver(fenetre, fenetre->AFFICHERTOUR);
    // The picture number is 158 while the button is held and returns to 159 on release, even when
    // there is no trick to restart.
    EXPECT_EQ(fenetre->AFFICHERTOUR->bitmapNumber(), 158);
    // The answer is scripted between press and release because the box opens during the release,
    // and the test would have no chance to answer it afterwards.
    services.dialogs.answerMsgBox(platform::AnswerOk);
    testsupport::releaseOver(fenetre, fenetre->AFFICHERTOUR);
    attendreInformation(aucunTour);
    EXPECT_EQ(fenetre->AFFICHERTOUR->bitmapNumber(), 159);
    EXPECT_EQ(fenetre->codetour, QLatin1String("0"));
}

TEST_F(Restart, EveryTrickStartsAgainFromItsTextPageWithAFreshScreen)
{
    services.dialogs.cancelUnscripted();
    for (int number : ordre) {
        SCOPED_TRACE(number);
        demarrer(number);
        menu("EFFETPAGE1");
        fenetre->boutonson1->show();
        // Forgets the sounds of the start and of the page, so that the two clicks counted below
        // belong to the restart alone.
        services.sounds->played.clear();
        refaire();
        EXPECT_EQ(fenetre->AFFICHERTOUR->bitmapNumber(), 159);
        EXPECT_EQ(fenetre->titrefenetre(), fenetre->trickInfo(number)->startCaption);
        EXPECT_EQ(fenetre->titrepage, QLatin1String("CALCULER :"));
        EXPECT_EQ(cochés(), QStringList{QString::number(number)});
        EXPECT_EQ(services.sounds->paths().count(QStringLiteral("sound\\click.wav")), 2);
        // Trick 24 opens on its table with the calculator hidden, so it is the one trick whose
        // display must not show after a restart.
        EXPECT_EQ(fenetre->Lecture->isVisible(), number != 24);
    }
    EXPECT_TRUE(services.dialogs.calls().empty());
}

TEST_F(Restart, TrickN119DrawsANewPairFromItsLastSecretPage)
{
    // The start makes two draws, in this order: the first number out of 9, then the second out of
    // 90. Both values must be queued before the trick starts.
    services.random.push({testsupport::rndFor(2, 9), testsupport::rndFor(7, 90)});
    demarrer(119);
    menu("SECRETPAGE2");
    ASSERT_EQ(fenetre->titrefenetre(), QStringLiteral("Tour N° 119 : L'as de l'addition (secret, page 2/2)"));
    // The page's own picture (the display showing 1672) has taken the panel's place.
    EXPECT_EQ(fenetre->imagepage->size(), QSize(277, 94));

    // Queued before the restart so that the new column uses 6 and 81. Keeping the old pair would
    // leave 2 and 7 in the counters.
    services.random.push({testsupport::rndFor(6, 9), testsupport::rndFor(81, 90)});
    refaire();
    EXPECT_EQ(fenetre->titrefenetre(), QStringLiteral("Tour N° 119 : L'as de l'addition"));
    EXPECT_EQ(fenetre->compteur1, QLatin1String("6"));
    EXPECT_EQ(fenetre->compteur2, QLatin1String("81"));
    EXPECT_TRUE(fenetre->imagepage->isVisible());
    testsupport::clickOver(fenetre, fenetre->Labtour);
    // Ten terms that each add the two before them sum to 55 times the first plus 88 times the
    // second, here 330 + 7128 = 7458.
    EXPECT_EQ(fenetre->Lecture->text(), QString::number(55 * 6 + 88 * 81));
}

TEST_F(Restart, TheHiddenStripOverTheRestartButtonStaysHiddenOnEveryTrick)
{
    for (int number : ordre) {
        // The tricks follow one another in the same window, so a strip shown by one start would
        // also be caught on the next.
        demarrer(number);
        EXPECT_FALSE(fenetre->MASQUEAFFICHERTOUR->isVisible()) << number;
    }
}

} // namespace
} // namespace numbertests
