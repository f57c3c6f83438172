// The confidentiality lock: the code word typed in a masked field, the refusal, a lock
// that holds for the whole run on every window, and no secret page while it is on.
#include "app/lock.h"
#include "cadre_helpers.h"
#include "cards/cartes.h"
#include "cards/cartespages.h"
#include "support/codeword.h"
#include "support/printlog.h"
#include "support/windowharness.h"
#include "platform/modalscope.h"
#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

using app::FenetreTour;
using app::WindowId;
using testsupport::DialogKind;

namespace {

// Must stay above kAnswers: objects of one source file are initialised in order, and the answers
// there are built from this word.
const QString kWord = testsupport::defaultCodeWord();
const QString kPrompt = QStringLiteral("Entrez votre code pour afficher la rubrique secret du tour.");
const QString kRefusal = QStringLiteral("Votre code n'est pas valable. Veuillez recommencer.");

// What a person sees of the lock in one window.
void expectLocked(FenetreTour* w, bool locked)
{
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_EQ(w->SECRET->menuAction()->isEnabled(), !locked);
    // The items are asked one by one, since an action has an enabled state of its own, apart from
    // the menu that holds it.
    for (QAction* item : w->SECRET->actions()) {
        EXPECT_EQ(item->isEnabled(), !locked) << item->objectName().toStdString();
    }
    // Enabled as far as the window goes: a window under another one takes no input at all.
    EXPECT_EQ(w->Command3DLEFT[1]->isEnabledTo(w), !locked);
    EXPECT_EQ(cadre::image(w->Imagebottom[8]), locked ? 162 : 161);
}

// The lock is shared by all windows and outlasts them, so it is reset before and after each test
// to keep one test's lock out of the next.
class Lock : public ::testing::Test {
protected:
    void SetUp() override { app::resetLock(); }
    void TearDown() override { app::resetLock(); }
    testsupport::WindowHarness harness;
};

struct AnswerCase {
    const char* name;
    WindowId window;
    QString answer;   // "" is also what Cancel gives
    bool opens;
};
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

// The word opens the lock in small letters or in capitals throughout, and in no other form. With a
// word "abcd", the answers "abcd" and "ABCD" open it, while "Abcd", "abCD", " abcd", "ABCD " and
// "abc" are refused. The mixed row needs a word of three letters or more, or nothing would be left
// to capitalise.
const AnswerCase kAnswers[] = {
    {"LowerCase", WindowId::Cartes, kWord, true},
    {"UpperCase", WindowId::Form2, kWord.toUpper(), true},
    {"FirstLetterCapital", WindowId::Chiffres, kWord.left(1).toUpper() + kWord.mid(1), false},
    {"MixedCase", WindowId::Deajouer, kWord.left(2) + kWord.mid(2).toUpper(), false},
    {"BlankBefore", WindowId::Cartes, " " + kWord, false},
    {"BlankAfter", WindowId::Form2, kWord.toUpper() + " ", false},
    {"Shorter", WindowId::Chiffres, kWord.chopped(1), false},
    {"OtherWord", WindowId::Deajouer, "secret", false},
    {"CancelOrEmpty", WindowId::Cartes, "", false},
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second Test base
// beside the one Lock already has.
class Answers : public Lock, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Answers, OnlyTheWordInOneCaseOpensTheLock)
{
    const AnswerCase& c = GetParam();
    FenetreTour* w = harness.open(c.window);
    w->item("OPTIONSCONFIDENTIEL")->trigger();
    expectLocked(w, true);

    auto& dialogs = harness.services.dialogs;
    // The answers are scripted before the click, since the boxes open while the click is being
    // handled. The message box gets one only when a refusal is expected.
    dialogs.answerSecretInputBox(c.answer);
    if (!c.opens)
        dialogs.answerMsgBox(platform::AnswerOk);
    testsupport::clickOver(w, w->Imagebottom[8]);

    // One box when the word is right, the question and the refusal when it is wrong. The test
    // stops on another count because the entries are read by index below.
    ASSERT_EQ(dialogs.calls().size(), c.opens ? 1u : 2u);
    const testsupport::DialogCall& ask = dialogs.calls()[0];
    EXPECT_EQ(ask.kind, DialogKind::SecretInputBox);
    EXPECT_EQ(ask.prompt, kPrompt);
    EXPECT_EQ(ask.title, "Question");
    if (!c.opens) {
        const testsupport::DialogCall& refusal = dialogs.calls()[1];
        EXPECT_EQ(refusal.kind, DialogKind::MsgBox);
        EXPECT_EQ(refusal.prompt, kRefusal);
        EXPECT_EQ(refusal.style, 16);
        EXPECT_EQ(refusal.title, "Info!");
        EXPECT_EQ(w->textemessage, kRefusal);
    }
    expectLocked(w, !c.opens);
    EXPECT_EQ(app::secretsLocked(), !c.opens);
}

INSTANTIATE_TEST_SUITE_P(CodeWord, Answers, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lock, ThePadlockAsksNothingWhileUnlocked)
{
    FenetreTour* w = harness.open(WindowId::Form2);
    // The click does not turn the lock on either: unlocked, the padlock is no switch, and locking
    // goes through the menu command.
    testsupport::clickOver(w, w->Imagebottom[8]);
    EXPECT_TRUE(harness.services.dialogs.calls().empty());
    expectLocked(w, false);
}

TEST_F(Lock, AWrongWordCanBeFollowedByTheRightOne)
{
    FenetreTour* w = harness.open(WindowId::Deajouer);
    w->click("OPTIONSCONFIDENTIEL");
    harness.services.dialogs.answerSecretInputBox("tulip");
    harness.services.dialogs.answerMsgBox(platform::AnswerOk);
    testsupport::clickOver(w, w->Imagebottom[8]);
    // A refusal leaves the lock on and the padlock ready to ask again.
    expectLocked(w, true);
    harness.services.dialogs.answerSecretInputBox(kWord);
    testsupport::clickOver(w, w->Imagebottom[8]);
    expectLocked(w, false);
}

TEST_F(Lock, HoldsForEveryWindowAndSurvivesSwitching)
{
    FenetreTour* cards = harness.open(WindowId::Cartes);
    cards->click("OPTIONSCONFIDENTIEL");
    // The top button's release unloads the card window and loads the next one.
    testsupport::clickOver(cards, cards->Command3DTOP[0]);
    harness.settle();
    // The card window has left the chain, so the pointer cards must not be used again until it is
    // assigned anew further down.
    ASSERT_EQ(harness.chain(), (std::vector<WindowId>{WindowId::Form2}));
    FenetreTour* misc = harness.top();
    expectLocked(misc, true);

    FenetreTour* numbers = harness.open(WindowId::Chiffres);
    expectLocked(numbers, true);
    harness.services.dialogs.answerSecretInputBox(kWord.toUpper());
    // The word is given in the upper window only, yet the lock it opens is the common one, so the
    // window beneath follows at once.
    testsupport::clickOver(numbers, numbers->Imagebottom[8]);
    expectLocked(numbers, false);
    // The window beneath is open too, and no longer locked.
    expectLocked(misc, false);

    numbers->click("OPTIONSCONFIDENTIEL");
    expectLocked(misc, true);
    cards = harness.open(WindowId::Cartes);
    // A window opened after the locking starts out locked.
    expectLocked(cards, true);
}

TEST_F(Lock, FullScreenAndBackLeaveTheSecretMenuVisibleButDisabled)
{
    FenetreTour* w = harness.open(WindowId::Chiffres);
    w->click("OPTIONSCONFIDENTIEL");
    w->click("OPTIONSPLEINECRAN");
    testsupport::clickOver(w, w->Imagebottom[4]);
    // Visible and enabled are checked apart: coming back from full screen must show the menu again
    // without enabling it.
    EXPECT_TRUE(w->SECRET->menuAction()->isVisible());
    expectLocked(w, true);
}

// The card window with its pages, trick N°52 running.
class LockedPages : public Lock {
protected:
    void SetUp() override
    {
        // The base version is called first because this override replaces it; without the call the
        // lock would not be reset before the window opens.
        Lock::SetUp();
        w = harness.open<cards::Cartes>(WindowId::Cartes);
        ASSERT_NE(w, nullptr);
        // The running trick is set up by its code and title alone; no start is run.
        w->codetour = "A52";
        w->setTitrefenetre(kStart);
    }
    const QString kStart = QStringLiteral("Tour N° 52 : Le pouvoir de la pensée");
    const QString kSecret1 = QStringLiteral("Tour N° 52 : Le pouvoir de la pensée (secret, page 1/5)");
    cards::Cartes* w = nullptr;
};

TEST_F(LockedPages, NoCommandReachesASecretPage)
{
    w->click("EFFETPAGE1");
    const QString effect = w->titrefenetre();
    ASSERT_NE(effect, kSecret1);
    ASSERT_EQ(w->titrepage, "EFFET :");
    w->item("OPTIONSCONFIDENTIEL")->trigger();
    // The Secret button takes no click, and every Secret item refuses.
    testsupport::clickOver(w, w->Command3DLEFT[1]);
    // Five items, matching the five secret pages that kSecret1 names for this trick.
    for (int k = 1; k <= 5; ++k)
        w->click(QStringLiteral("SECRETPAGE%1").arg(k));
    EXPECT_EQ(w->titrefenetre(), effect);
    EXPECT_EQ(w->titrepage, "EFFET :");
    EXPECT_TRUE(harness.services.dialogs.calls().empty());

    harness.services.dialogs.answerSecretInputBox(kWord);
    testsupport::clickOver(w, w->Imagebottom[8]);
    // The same button that did nothing above now opens page 1, so it was the lock that held it
    // back and not a missing page.
    testsupport::clickOver(w, w->Command3DLEFT[1]);
    EXPECT_EQ(w->titrefenetre(), kSecret1);
    EXPECT_EQ(w->titrepage, "SECRET :");
}

TEST_F(LockedPages, TheWindowsWithoutPagesYetAlsoRefuse)
{
    harness.open(WindowId::Form2)->click("OPTIONSCONFIDENTIEL");
    FenetreTour* misc = harness.top();
    misc->codetour = "0";
    misc->click("SECRETPAGE1");
    EXPECT_TRUE(harness.services.dialogs.calls().empty());
}

// Locking while a secret page is on screen: the window goes back to the trick's screen,
// so that whoever looks over the magician's shoulder never reads the page.
struct ShownPageCase {
    const char* name;
    WindowId window;
    int trick;
};
void PrintTo(const ShownPageCase& c, std::ostream* out) { *out << c.name; }

const ShownPageCase kShownPages[] = {
    {"Cards", WindowId::Cartes, 52},
    {"Misc", WindowId::Form2, 8},
    {"Numbers", WindowId::Chiffres, 10},
    {"Dice", WindowId::Deajouer, 79},
};

class ShownSecretPage : public Lock, public ::testing::WithParamInterface<ShownPageCase> {
protected:
    // The trick started, then its secret page 2 shown; what its screen showed first.
    void showSecretPage()
    {
        // A trick's start may open boxes for which no answer is scripted; these are cancelled so
        // that the start can finish.
        harness.services.dialogs.cancelUnscripted();
        w = harness.open(GetParam().window);
        testsupport::startTrick(*w, GetParam().trick);
        trickScreen = w->titrefenetre();
        w->click("SECRETPAGE2");
        // The total after the slash is left out because it may differ from trick to trick. A
        // failed assertion leaves only this helper, hence the ASSERT_NO_FATAL_FAILURE around its
        // calls.
        ASSERT_TRUE(w->titrefenetre().contains(QStringLiteral("(secret, page 2/"))) << w->titrefenetre().toStdString();
    }
    bool secretTextShown() const
    {
        for (const testsupport::Printed& p : testsupport::printedOn(*w->page))
            if (p.text.startsWith(QStringLiteral("SECRET")))
                return true;
        return false;
    }
    FenetreTour* w = nullptr;
    QString trickScreen;
};

TEST_P(ShownSecretPage, LockingGoesBackToTheTrickScreen)
{
    ASSERT_NO_FATAL_FAILURE(showSecretPage());
    // The secret text must be found before the locking, or its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(secretTextShown());
    w->item("OPTIONSCONFIDENTIEL")->trigger();
    EXPECT_EQ(w->titrefenetre(), trickScreen);
    // The heading comes from the window's profile, as the same test runs on all four windows.
    EXPECT_EQ(w->titrepage, w->profile().trickHeading);
    EXPECT_FALSE(secretTextShown());
    expectLocked(w, true);
    // Locking again on the trick's screen leaves it as it is.
    const QString running = w->codetour;
    w->item("OPTIONSCONFIDENTIEL")->trigger();
    EXPECT_EQ(w->titrefenetre(), trickScreen);
    EXPECT_EQ(w->codetour, running);
}

TEST_P(ShownSecretPage, UnderAnOpenBoxThePageGoesOnceTheBoxCloses)
{
    ASSERT_NO_FATAL_FAILURE(showSecretPage());
    const QString secretPage = w->titrefenetre();
    {
        // The handler beneath the box still draws on this page when the box closes.
        platform::ModalScope box;
        w->item("OPTIONSCONFIDENTIEL")->trigger();
        // Pending work is let through while the box is still open, to show that the page waits for
        // the box and not merely for the next round of events.
        harness.settle();
        EXPECT_EQ(w->titrefenetre(), secretPage);
    }
    // The box closed at the end of the block; this lets the postponed return to the trick's screen
    // take place.
    harness.settle();
    EXPECT_EQ(w->titrefenetre(), trickScreen);
    EXPECT_FALSE(secretTextShown());
}

INSTANTIATE_TEST_SUITE_P(Windows, ShownSecretPage, ::testing::ValuesIn(kShownPages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lock, AWindowBeneathThatShowsASecretPageGoesBackToItsTrickToo)
{
    FenetreTour* misc = harness.open(WindowId::Form2);
    harness.services.dialogs.cancelUnscripted();
    testsupport::startTrick(*misc, 8);
    const QString trickScreen = misc->titrefenetre();
    misc->click("SECRETPAGE1");
    ASSERT_NE(misc->titrefenetre(), trickScreen);
    FenetreTour* numbers = harness.open(WindowId::Chiffres);
    // Both windows must be open, with the secret page on the lower one, before the lock is turned
    // on from the upper one.
    ASSERT_EQ(harness.chain(), (std::vector<WindowId>{WindowId::Form2, WindowId::Chiffres}));
    numbers->item("OPTIONSCONFIDENTIEL")->trigger();
    // No box is open here, so the page beneath has gone by the time the command returns, with no
    // settle() in between.
    EXPECT_EQ(misc->titrefenetre(), trickScreen);
}

} // namespace
