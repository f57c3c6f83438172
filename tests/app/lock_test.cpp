// The confidentiality lock: the code word typed in a masked field, the refusal, a lock
// that holds for the whole run on every window, and no secret page while it is on.
#include "app/lock.h"
#include "cadre_helpers.h"
#include "cards/cartes.h"
#include "cards/pagescartes.h"
#include "support/windowharness.h"
#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

using app::FenetreTour;
using app::WindowId;
using testsupport::DialogKind;

namespace {

const QString kPrompt = QStringLiteral("Entrez votre code pour afficher la rubrique secret du tour.");
const QString kRefusal = QStringLiteral("Votre code n'est pas valable. Veuillez recommencer.");

// What a person sees of the lock in one window.
void expectLocked(FenetreTour* w, bool locked)
{
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_EQ(w->SECRET->menuAction()->isEnabled(), !locked);
    for (QAction* item : w->SECRET->actions()) {
        EXPECT_EQ(item->isEnabled(), !locked) << item->objectName().toStdString();
    }
    // Enabled as far as the window goes: a window under another one takes no input at all.
    EXPECT_EQ(w->Command3DLEFT[1]->isEnabledTo(w), !locked);
    EXPECT_EQ(cadre::image(w->Imagebottom[8]), locked ? 162 : 161);
}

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

const AnswerCase kAnswers[] = {
    {"LowerCase", WindowId::Cartes, "tulpe", true},
    {"UpperCase", WindowId::Form2, "TULPE", true},
    {"FirstLetterCapital", WindowId::Chiffres, "Tulpe", false},
    {"MixedCase", WindowId::Deajouer, "tuLPE", false},
    {"BlankBefore", WindowId::Cartes, " tulpe", false},
    {"BlankAfter", WindowId::Form2, "TULPE ", false},
    {"Shorter", WindowId::Chiffres, "tulp", false},
    {"OtherWord", WindowId::Deajouer, "secret", false},
    {"CancelOrEmpty", WindowId::Cartes, "", false},
};

class Answers : public Lock, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Answers, OnlyTheWordInOneCaseOpensTheLock)
{
    const AnswerCase& c = GetParam();
    FenetreTour* w = harness.open(c.window);
    w->item("OPTIONSCONFIDENTIEL")->trigger();
    expectLocked(w, true);

    auto& dialogs = harness.services.dialogs;
    dialogs.answerSecretInputBox(c.answer);
    if (!c.opens)
        dialogs.answerMsgBox(platform::AnswerOk);
    testsupport::clickOver(w, w->Imagebottom[8]);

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
    expectLocked(w, true);
    harness.services.dialogs.answerSecretInputBox("tulpe");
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
    ASSERT_EQ(harness.chain(), (std::vector<WindowId>{WindowId::Form2}));
    FenetreTour* misc = harness.top();
    expectLocked(misc, true);

    FenetreTour* numbers = harness.open(WindowId::Chiffres);
    expectLocked(numbers, true);
    harness.services.dialogs.answerSecretInputBox("TULPE");
    testsupport::clickOver(numbers, numbers->Imagebottom[8]);
    expectLocked(numbers, false);
    // The window beneath is open too, and no longer locked.
    expectLocked(misc, false);

    numbers->click("OPTIONSCONFIDENTIEL");
    expectLocked(misc, true);
    cards = harness.open(WindowId::Cartes);
    expectLocked(cards, true);
}

TEST_F(Lock, FullScreenAndBackLeaveTheSecretMenuVisibleButDisabled)
{
    FenetreTour* w = harness.open(WindowId::Chiffres);
    w->click("OPTIONSCONFIDENTIEL");
    w->click("OPTIONSPLEINECRAN");
    testsupport::clickOver(w, w->Imagebottom[4]);
    EXPECT_TRUE(w->SECRET->menuAction()->isVisible());
    expectLocked(w, true);
}

// The card window with its pages, trick N°52 running.
class LockedPages : public Lock {
protected:
    void SetUp() override
    {
        Lock::SetUp();
        w = harness.open<cards::Cartes>(WindowId::Cartes);
        ASSERT_NE(w, nullptr);
        w->codetour = "A52";
        w->setTitrefenetre(kStart);
    }
    const QString kStart = QStringLiteral("Tour N° 52 : Le pouvoir de la pensée");
    const QString kSecret1 = QStringLiteral("Tour N° 52 : Le pouvoir de la pensée (secret, page 1/5)");
    cards::Cartes* w = nullptr;
};

TEST_F(LockedPages, NoCommandReachesASecretPage)
{
    w->click("SECRETPAGE1");
    ASSERT_EQ(w->titrefenetre(), kSecret1);
    w->item("OPTIONSCONFIDENTIEL")->trigger();
    // The page on screen stays, but the next one cannot be reached.
    testsupport::clickOver(w, w->Command3DLEFT[6]);
    EXPECT_EQ(w->titrefenetre(), kSecret1);

    w->click("EFFETPAGE1");
    const QString effect = w->titrefenetre();
    ASSERT_NE(effect, kSecret1);
    ASSERT_EQ(w->titrepage, "EFFET :");
    // The Secret button takes no click, and every Secret item refuses.
    testsupport::clickOver(w, w->Command3DLEFT[1]);
    for (int k = 1; k <= 5; ++k)
        w->click(QStringLiteral("SECRETPAGE%1").arg(k));
    EXPECT_EQ(w->titrefenetre(), effect);
    EXPECT_EQ(w->titrepage, "EFFET :");
    EXPECT_TRUE(harness.services.dialogs.calls().empty());

    harness.services.dialogs.answerSecretInputBox("tulpe");
    testsupport::clickOver(w, w->Imagebottom[8]);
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

} // namespace
