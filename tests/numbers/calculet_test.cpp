// The calculator window: its load on each opening, its logo's question and what carries
// over from one opening to the next.
#include "numbers/calculet.h"
#include "platform/controls.h"
#include "support/mouse.h"
#include "support/windowharness.h"
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using app::WindowId;

// Each test gets a newly opened window, and its keys and labels are reached through c().
class CalculetTest : public ::testing::Test {
protected:
    testsupport::WindowHarness harness;
    // Set by ouvrir(). Once the window has closed, this pointer must not be used until ouvrir()
    // has run again, and both c() and click() go through it.
    numbers::Calculet* calculet = nullptr;

    void SetUp() override
    {
        // Both copies keep their operands for the whole run; each test starts a new run.
        numbers::calculetCalculator() = {};
        numbers::chiffresCalculator() = {};
        ouvrir();
    }
    // Opens the window without touching the calculator state, so a test can call it a second time
    // and see what the previous opening left behind.
    void ouvrir()
    {
        harness.open(WindowId::Calculet);
        calculet = dynamic_cast<numbers::Calculet*>(app::WindowStack::instance().window(WindowId::Calculet));
        // The cast gives null when the window is missing or of another type. The assertion leaves
        // ouvrir() alone: a test body that called it would carry on.
        ASSERT_NE(calculet, nullptr);
    }
    const numbers::PaveCalculControls& c() const { return calculet->controls(); }
    void click(QWidget* control) { testsupport::clickOver(calculet, control); }
    // Reads the background from one pixel near the top right corner, 4 from the right edge and 3
    // down, instead of from the middle where a caption would be.
    static QColor fond(QWidget* key) { return key->grab().toImage().pixelColor(key->width() - 4, 3); }
};

TEST_F(CalculetTest, OpensWithAFreshDisplayAndTheHeadings)
{
    EXPECT_EQ(calculet->windowTitle(), QStringLiteral("Calculatrice "));
    EXPECT_EQ(c().Lecture->text(), QStringLiteral("0,"));
    EXPECT_EQ(c().Labtour->text(), QStringLiteral("     ?    "));
    EXPECT_EQ(c().LabnombreA->text(), QStringLiteral("Votre nombre est :"));
    EXPECT_EQ(c().Labdivisible->text(), QStringLiteral("Votre nombre est divisible ?"));
    EXPECT_EQ(c().LabnombreB->text(), QStringLiteral("Votre nombre inversé :"));
    EXPECT_EQ(c().Labsoustraire->text(), QStringLiteral("Soustraire le plus petit au plus grand :"));
    EXPECT_EQ(c().Labajoutchiffres->text(), QStringLiteral("Addition des chiffres du nombre :"));
    EXPECT_TRUE(c().Text1->toPlainText().isEmpty());
    // The page's left margin lies outside the window; the keys of the right column fit.
    EXPECT_EQ(calculet->page->pos(), QPoint(-61, 0));
    for (QWidget* key : {c().Labpourcentage, c().Laboperateur[1]})
        EXPECT_LE(key->mapTo(calculet, QPoint(key->width(), 0)).x(), calculet->width());
}

TEST_F(CalculetTest, TheLogoAsksBeforeClosing)
{
    // Gives Cancel something to preserve: the typed 5 and its entry state must both survive the
    // question.
    click(c().Labnombre[5]);
    harness.services.dialogs.answerMsgBox(platform::AnswerCancel);
    click(c().Imaglogo);
    const testsupport::DialogCall& call = harness.services.dialogs.lastCall();
    EXPECT_EQ(call.prompt, QStringLiteral(" Voulez-vous fermer la calculatrice ?"));
    EXPECT_EQ(call.style, 33);
    EXPECT_EQ(call.title, QStringLiteral("Information"));
    harness.settle();
    ASSERT_TRUE(app::WindowStack::instance().isOpen(WindowId::Calculet));
    EXPECT_EQ(c().Lecture->text(), QStringLiteral("5"));
    EXPECT_EQ(numbers::calculetCalculator().etatsaisie, QStringLiteral("NOMBS"));

    harness.services.dialogs.answerMsgBox(platform::AnswerOk);
    click(c().Imaglogo);
    harness.settle();
    EXPECT_FALSE(app::WindowStack::instance().isOpen(WindowId::Calculet));
    harness.services.dialogs.expectScriptUsed();
}

TEST_F(CalculetTest, ADoubleClickOnTheLogoAsksOnceAndTheClosingWindowTakesNoMoreClicks)
{
    harness.services.dialogs.answerMsgBox(platform::AnswerOk);
    // The double click goes to the window handle at the logo's position, not straight to the logo,
    // so it takes the route of real input. One answer is scripted and one recorded call is
    // expected, although two clicks arrive.
    QTest::mouseDClick(calculet->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       testsupport::pointOver(calculet, c().Imaglogo));
    EXPECT_EQ(harness.services.dialogs.calls().size(), 1u);
    EXPECT_FALSE(app::WindowStack::instance().isOpen(WindowId::Calculet));
    harness.settle();
}

TEST_F(CalculetTest, TheResultCarriesOverToTheNextOpening)
{
    // Types 5, operator 1, 3, operator 4, which is 5 + 3 = 8. The percentage further down depends
    // on this 8 being kept.
    for (QWidget* key : {c().Labnombre[5], c().Laboperateur[1], c().Labnombre[3], c().Laboperateur[4]})
        click(key);
    ASSERT_EQ(c().Lecture->text(), QStringLiteral("8,"));
    calculet->close();
    harness.settle();
    ouvrir();
    // The new opening resets the display but not the kept result, so the two have to be checked
    // separately.
    EXPECT_EQ(c().Lecture->text(), QStringLiteral("0,"));
    click(c().Labnombre[5]);
    click(c().Labpourcentage);
    EXPECT_EQ(c().Lecture->text(), QStringLiteral(",4"));   // 5 percent of the 8 kept
    // The calculator window's copy is its own: the number window's state is untouched.
    EXPECT_EQ(numbers::chiffresCalculator().resultat, 0);
}

TEST_F(CalculetTest, ClearAllRunsTheLoadAgain)
{
    testsupport::hoverOver(calculet, c().Labcalculs);
    // Confirms that the key is lit before the clear, so that finding the resting colour afterwards
    // proves something.
    ASSERT_EQ(fond(c().Labcalculs), QColor(208, 208, 255));
    // The 4 becomes the stored operand when the operator key is pressed. Clearing then resets the
    // count, the entry state and the operator, while resultat stays at 4.
    click(c().Labnombre[4]);
    click(c().Laboperateur[2]);   // X
    click(c().Labannuler);
    EXPECT_EQ(c().Lecture->text(), QStringLiteral("0,"));
    EXPECT_EQ(fond(c().Labcalculs), QColor(192, 254, 203));
    EXPECT_EQ(fond(c().Labtour), QColor(192, 254, 203));
    const numbers::CalculatorState& state = numbers::calculetCalculator();
    EXPECT_EQ(state.nbnombres, 0);
    EXPECT_EQ(state.etatsaisie, QStringLiteral("AUCUNE"));
    EXPECT_EQ(state.operateur, QString());
    EXPECT_EQ(state.resultat, 4);   // "A" never touches the operands
}

} // namespace
