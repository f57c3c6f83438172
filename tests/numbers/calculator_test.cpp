// The trick calculator in its two copies, driven by clicks on its labels as a spectator
// presses its keys: the number window's page and the calculator window.
#include "numbers/calculet.h"
#include "numbers/chiffres.h"
#include "platform/controls.h"
#include "support/calculatorkeys.h"
#include "support/mouse.h"
#include "support/windowharness.h"
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using app::WindowId;

const QString kDivisionMessage = QStringLiteral("Ne peut diviser par zéro");
const QString kTooLargeMessage = QStringLiteral("Nombre trop grand pour la calculatrice");

// One copy of the calculator on screen, whichever window carries it.
class CalculatorCopyTest : public ::testing::TestWithParam<WindowId> {
protected:
    testsupport::WindowHarness harness;
    QWidget* window = nullptr;
    numbers::PaveCalculControls keys;

    void SetUp() override
    {
        // Both copies keep their operands for the whole run; each test starts a new run.
        numbers::chiffresCalculator() = {};
        numbers::calculetCalculator() = {};
        if (GetParam() == WindowId::Chiffres) {
            auto* chiffres = harness.open<numbers::Chiffres>(WindowId::Chiffres);
            ASSERT_NE(chiffres, nullptr);
            // The screen every number trick opens on.
            chiffres->titrepage = QStringLiteral("CALCULER :");
            chiffres->preparerpage();
            window = chiffres;
            keys = chiffres->paveCalculControls();
        } else {
            harness.open(WindowId::Calculet);
            auto* calculet = dynamic_cast<numbers::Calculet*>(app::WindowStack::instance().window(WindowId::Calculet));
            ASSERT_NE(calculet, nullptr);
            window = calculet;
            keys = calculet->controls();
        }
        harness.settle();
    }

    QWidget* keyOf(const QString& caption) const { return testsupport::calculatorKey(keys, caption); }

    // Keys separated by blanks, each clicked where a person sees it on the window.
    void press(const QString& sequence)
    {
        for (const QString& caption : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (QWidget* key = keyOf(caption))
                testsupport::clickOver(window, key);
    }
    void pressRepeated(const QString& caption, int times)
    {
        for (int i = 0; i < times; ++i)
            press(caption);
    }

    // Keys tapped at a brisk pace: a doubled caption ("00") is one key pressed twice within
    // the double-click time, through the window, so that Qt takes the pair for a double click.
    void pressBriskly(const QString& sequence)
    {
        for (const QString& token : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const bool twice = token.size() == 2 && token[0] == token[1];
            QWidget* key = keyOf(twice ? token.left(1) : token);
            if (!key)
                continue;
            if (twice)
                QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, testsupport::pointOver(window, key));
            else
                testsupport::clickOver(window, key);
        }
    }

    QString display() const { return keys.Lecture->text(); }
    bool numberWindow() const { return GetParam() == WindowId::Chiffres; }

    // The red pixels a label shows inside its one-pixel frame, and the first column that
    // has one.
    struct Ink {
        int pixels = 0;
        int firstColumn = -1;
    };
    static Ink inkOf(QWidget* label)
    {
        const QImage image = label->grab().toImage();
        Ink ink;
        for (int x = 1; x < image.width() - 1; ++x)
            for (int y = 1; y < image.height() - 1; ++y) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() > 0 && c.red() - c.green() > 80 && c.red() - c.blue() > 80) {
                    ++ink.pixels;
                    if (ink.firstColumn < 0)
                        ink.firstColumn = x;
                }
            }
        return ink;
    }
    // Whether the display shows all of its text: as much red as the same text in a display
    // wide enough for anything, and none of it against the frame.
    bool showsAll() const
    {
        platform::Label wide;
        wide.setFont(keys.Lecture->font());
        wide.setFrameShape(keys.Lecture->frameShape());
        wide.setAlignment(keys.Lecture->alignment());
        wide.setStyleSheet(keys.Lecture->styleSheet());
        wide.resize(1000, keys.Lecture->height());
        wide.setText(display());
        const Ink shown = inkOf(keys.Lecture);
        return shown.pixels == inkOf(&wide).pixels && shown.firstColumn > 1;
    }
    // What a person reads on the display: all of it inside the frame, and the number it
    // writes within a millionth of the result.
    void expectShowsResult(double result) const
    {
        EXPECT_TRUE(showsAll()) << display().toStdString();
        const std::optional<double> read = numbers::Calculator::valeurlecture(display());
        ASSERT_TRUE(read.has_value()) << display().toStdString();
        EXPECT_NEAR(*read, result, std::abs(result) * 1e-6) << display().toStdString();
    }
};

struct KeySequence {
    const char* keys;
    const char* calculatorWindow;   // the display in the calculator window
    const char* numberWindow;       // on the number window when it differs (6 decimals)
    bool divisionMessage = false;
};

const KeySequence kSequences[] = {
    {"5 + 3 =", "8,", nullptr},
    {"5 + 3 = =", "8,", nullptr},
    {"5 + 3 = + 2 =", "10,", nullptr},
    {"7 / 0 =", "7,", nullptr, true},
    {"7 / 0 = + 1 =", "8,", nullptr, true},
    {"+ 5 + 3 =", "8,", nullptr},
    {"5 + 3 AE 4 =", "9,", nullptr},
    {"5 + 3 AE =", "0,", nullptr},
    {"5 + 3 AE = + 2 =", "2,", nullptr},
    {"2 0 0 + 1 0 %", "20,", nullptr},
    {"2 0 0 + 1 0 % =", "220,", nullptr},
    {"2 0 0 + 1 0 % 5", "20,5", nullptr},
    {"2 0 0 + 1 0 % ,", "20,", nullptr},      // the percentage shows its comma already
    {"2 0 0 + 1 0 % , 5", "20,5", nullptr},
    {"2 / 3 =", ",6667", ",666667"},
    {"2 / 3 = X 3 =", "2,0001", "2,000001"},   // the rounded display is read back
    {"1 / 8 =", ",125", nullptr},
    {"0 - 5 , 5 =", "-5,5", nullptr},
    {"0 - 5 , 5 = + 1 =", "-4,5", nullptr},
    {"0 - , 2 5 =", "-,25", nullptr},
    {"5 - 5 =", ",", nullptr},
    {"1 , 2 , 3", "1,23", nullptr},
    {", 5", "0,5", nullptr},
    {"1 , 0 5 X 2 =", "2,1", nullptr},
    {"6 X 7 =", "42,", nullptr},
    {"9 - 1 2 =", "-3,", nullptr},
    {"5 + 3 A 4 =", "4", nullptr},          // "A" forgets the pending sum; 4 is a new first operand
    {"5 + A 2 + 3 =", "5,", nullptr},
};

TEST_P(CalculatorCopyTest, KeySequencesShowTheirResult)
{
    for (const KeySequence& sequence : kSequences) {
        SCOPED_TRACE(sequence.keys);
        numbers::chiffresCalculator() = {};
        numbers::calculetCalculator() = {};
        press(QStringLiteral("A"));
        harness.services.dialogs.clear();
        if (sequence.divisionMessage)
            harness.services.dialogs.answerMsgBox(platform::AnswerOk);
        press(QString::fromLatin1(sequence.keys));
        const char* expected = numberWindow() && sequence.numberWindow ? sequence.numberWindow
                                                                      : sequence.calculatorWindow;
        EXPECT_EQ(display(), QString::fromUtf8(expected));
        harness.services.dialogs.expectScriptUsed();
        if (sequence.divisionMessage) {
            const testsupport::DialogCall& call = harness.services.dialogs.lastCall();
            EXPECT_EQ(call.prompt, kDivisionMessage);
            EXPECT_EQ(call.style, 48);
            EXPECT_EQ(call.title, QStringLiteral("Calculatrice"));
        }
    }
}

// As on a pocket calculator, an entry takes no digit past the display's edge, so what the
// spectator reads is the number the calculator holds.
TEST_P(CalculatorCopyTest, EntriesStopAtTheDisplaysEdge)
{
    const QString typed = QStringLiteral("12345678901234567890");
    press(QStringLiteral("A"));
    for (const QChar digit : typed)
        press(QString(digit));
    const QString entry = display();
    EXPECT_TRUE(typed.startsWith(entry)) << entry.toStdString();
    EXPECT_GE(entry.size(), 12) << "every number the analysis reads";
    EXPECT_TRUE(showsAll());
    // The edge is where the display ends: one digit more would be cut.
    keys.Lecture->setText(entry + QLatin1Char('1'));
    EXPECT_FALSE(showsAll());
    keys.Lecture->setText(entry);

    // The comma and decimals too, then the number is reckoned with as it shows.
    press(QStringLiteral("A 1 2 3 4 5 6 7 8 9 0 , 1 2 3 4 5 6 7 8"));
    const QString decimal = display();
    EXPECT_TRUE(decimal.startsWith(QLatin1String("1234567890,1"))) << decimal.toStdString();
    EXPECT_TRUE(showsAll());
    press(QStringLiteral("+ 0 ="));
    expectShowsResult(numbers::Calculator::valeurlecture(decimal).value_or(0));

    // A new entry starts whole again after an operator.
    press(QStringLiteral("A"));
    for (const QChar digit : typed)
        press(QString(digit));
    press(QStringLiteral("X 2 ="));
    expectShowsResult(2 * entry.toDouble());
}

// A spectator taps the keys at a normal pace: a key pressed twice in quick succession
// counts twice, as the tricks' sums need ("X 100", "/ 11").
TEST_P(CalculatorCopyTest, KeysTappedBrisklyCountEveryPress)
{
    const struct {
        const char* keys;
        const char* display;
    } cases[] = {
        {"1 00", "100"},
        {"4 5 X 1 00 =", "4500,"},
        {"1 2 1 / 11 =", "11,"},
        {"33 + 3 =", "36,"},
        {"1 ,, 5", "1,5"},                // a second comma is still ignored
        {"5 ++ 3 =", "8,"},               // so is a repeated operator
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        press(QStringLiteral("A"));
        pressBriskly(QString::fromLatin1(c.keys));
        EXPECT_EQ(display(), QString::fromLatin1(c.display));
    }
}

// A result never shows cut at the display's edge: up to the longest whole number the
// display holds it shows whole, past it with fewer digits and its power of ten.
TEST_P(CalculatorCopyTest, ResultsLongerThanTheDisplayShowInAFormThatFits)
{
    for (const bool negative : {false, true}) {
        SCOPED_TRACE(negative ? "negative" : "positive");
        int longestWhole = 0;
        // 9, then 99, 999...: each result times ten and nine more, reckoned from what the
        // display shows, since an entry stops at its edge.
        press(negative ? QStringLiteral("A 0 - 9 =") : QStringLiteral("A 9 + 0 ="));
        for (int n = 1; n <= 20; ++n) {
            SCOPED_TRACE(n);
            if (n > 1)
                press(negative ? QStringLiteral("X 1 0 - 9 =") : QStringLiteral("X 1 0 + 9 ="));
            const QString nines(n, QLatin1Char('9'));
            const double result = (negative ? -1 : 1) * (std::pow(10.0, n) - 1);
            expectShowsResult(result);
            const QString whole = (negative ? QStringLiteral("-") : QString()) + nines + QLatin1Char(',');
            if (display() == whole) {
                EXPECT_EQ(longestWhole, n - 1) << "a whole number after a shortened one";
                longestWhole = n;
            } else {
                EXPECT_TRUE(display().contains(QLatin1Char('E'))) << display().toStdString();
            }
        }
        // The edge is where the display ends, not a guess short of it: one digit more,
        // written whole, would be cut.
        EXPECT_GE(longestWhole, negative ? 11 : 12);   // every number the analysis reads
        ASSERT_LT(longestWhole, 20);
        keys.Lecture->setText((negative ? QStringLiteral("-") : QString())
                              + QString(longestWhole + 1, QLatin1Char('9')) + QLatin1Char(','));
        EXPECT_FALSE(showsAll());
    }

    // Decimals go first: the whole part stays and the decimals that fit are rounded.
    press(QStringLiteral("A 1 2 3 4 5 6 7 8 9 0 / 7 ="));
    EXPECT_TRUE(display().startsWith(QLatin1String("176366841,"))) << display().toStdString();
    expectShowsResult(1234567890.0 / 7);
    press(QStringLiteral("A 0 - 1 2 3 4 5 6 7 8 9 0 / 7 ="));
    EXPECT_TRUE(display().startsWith(QLatin1String("-176366841,"))) << display().toStdString();
    expectShowsResult(-1234567890.0 / 7);

    // A product of two twelve-digit numbers, then a result read back from its shorter form.
    press(QStringLiteral("A 9 9 9 9 9 9 9 9 9 9 9 9 X 9 9 9 9 9 9 9 9 9 9 9 9 ="));
    expectShowsResult(999999999999.0 * 999999999999.0);
    press(QStringLiteral("A 2 0 0 0 0 0 0 0 X 3 0 0 0 0 0 0 0 ="));
    EXPECT_EQ(display(), QStringLiteral("6E14"));
    press(QStringLiteral("/ 3 0 0 0 0 0 0 0 ="));
    EXPECT_EQ(display(), QStringLiteral("20000000,"));
}

// A digit or the comma typed while the display shows a result with its power of ten starts
// a new number, as on a pocket calculator: it never writes into the power of ten, even
// after a "%" that left the entry open.
TEST_P(CalculatorCopyTest, ADigitAfterAShortenedResultStartsANewNumber)
{
    const QString product = QStringLiteral("A 9 9 9 9 9 9 9 9 9 9 9 9 X 9 9 9 9 9 9 9 9 9 9 9 9 = ");
    const struct {
        const char* keys;      // after the product, which shows with its power of ten
        const char* display;
    } cases[] = {
        {"+ 5 0 %", "5E23"},               // the percentage is shortened too, the entry still open
        {"+ 5 0 % 7", "7"},
        {"+ 5 0 % 7 8", "78"},             // the new number goes on as typed
        {"= 5 0 % 7 =", "7,"},             // and is the operand the next key takes
        {"+ 5 0 , 5 % 7 , 2", "7,2"},      // a comma typed before the "%" does not count
        {"+ 5 0 % ,", "0,"},
        {"+ 5 0 % , 5", "0,5"},
        {"7", "7"},                        // after "="
        {", 5", "0,5"},
        {"+ 7", "7"},                      // after an operator
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        press(product);
        ASSERT_TRUE(display().contains(QLatin1Char('E'))) << display().toStdString();
        press(QString::fromLatin1(c.keys));
        EXPECT_EQ(display(), QString::fromLatin1(c.display));
    }

    press(product + QStringLiteral("+ 5 0 % 7 ="));
    expectShowsResult(999999999999.0 * 999999999999.0 + 7);
}

TEST_P(CalculatorCopyTest, NumbersTooLargeGetAMessageAndTheCalculationGoesOn)
{
    press(QStringLiteral("A 4 0 + 2 ="));
    ASSERT_EQ(display(), QStringLiteral("42,"));

    // Four hundred nines typed are the nines the display holds, nothing a double cannot.
    press(QStringLiteral("+"));
    pressRepeated(QStringLiteral("9"), 400);
    const QString nines = display();
    EXPECT_EQ(nines, QString(nines.size(), QLatin1Char('9')));
    press(QStringLiteral("="));
    expectShowsResult(42 + nines.toDouble());

    // A product that overflows keeps the first operand, as a division by zero does.
    press(QStringLiteral("A 1"));
    for (int step = 0; step < 30; ++step)   // 1E10, 1E20... 1E300
        press(QStringLiteral("X 1 0 0 0 0 0 0 0 0 0 0 ="));
    ASSERT_EQ(display(), QStringLiteral("1E300"));
    harness.services.dialogs.answerMsgBox(platform::AnswerOk);
    press(QStringLiteral("X 1 0 0 0 0 0 0 0 0 0 0 ="));
    EXPECT_EQ(harness.services.dialogs.lastCall().prompt, kTooLargeMessage);
    EXPECT_EQ(harness.services.dialogs.lastCall().style, 48);
    EXPECT_EQ(display(), QStringLiteral("1E300"));
    EXPECT_FALSE(display().contains(QLatin1String("inf"), Qt::CaseInsensitive));
    press(QStringLiteral("/ 1 0 0 0 0 0 0 0 0 0 0 ="));
    EXPECT_EQ(display(), QStringLiteral("1E290"));
    press(QStringLiteral("X 1 0 0 0 0 0 0 0 0 0 0 ="));

    // So does a percentage too large to hold; the display stays as it was.
    harness.services.dialogs.answerMsgBox(platform::AnswerOk);
    press(QStringLiteral("%"));
    EXPECT_EQ(harness.services.dialogs.lastCall().prompt, kTooLargeMessage);
    EXPECT_EQ(display(), QStringLiteral("1E300"));
    harness.services.dialogs.expectScriptUsed();
}

// Background and caption colours a person sees on a key.
QColor backgroundOf(QWidget* key)
{
    // Inside the frame, right of a caption (left-aligned on the trick key).
    return key->grab().toImage().pixelColor(key->width() - 4, 3);
}

TEST_P(CalculatorCopyTest, KeysLightUpUnderThePointerAndRestOverThePage)
{
    testsupport::hoverOver(window, keys.Labnombre[7]);
    EXPECT_EQ(backgroundOf(keys.Labnombre[7]), QColor(231, 232, 196));
    testsupport::hoverOver(window, keys.Labannuler);
    EXPECT_EQ(backgroundOf(keys.Labannuler), QColor(50, 200, 20));
    testsupport::hoverOver(window, keys.Labcalculs);
    EXPECT_EQ(backgroundOf(keys.Labcalculs), QColor(208, 208, 255));

    testsupport::hoverOver(window, keys.page);
    EXPECT_EQ(backgroundOf(keys.Labnombre[7]), QColor(224, 224, 224));
    EXPECT_EQ(backgroundOf(keys.Labannuler), QColor(128, 128, 128));
    EXPECT_EQ(backgroundOf(keys.Labcalculs), QColor(192, 254, 203));
    EXPECT_EQ(backgroundOf(keys.Labtour), QColor(192, 254, 203));

    // The analysis key goes back to its pale green when the button is released on it.
    testsupport::pressOver(window, keys.Labcalculs);
    EXPECT_EQ(backgroundOf(keys.Labcalculs), QColor(208, 208, 255));
    testsupport::releaseOver(window, keys.Labcalculs);
    EXPECT_EQ(backgroundOf(keys.Labcalculs), QColor(192, 254, 203));
}

struct Analysis {
    const char* keys;
    const char* nombre;
    const char* inverse;
    const char* soustraire;
    const char* chiffres;
    const char* divisible;
};

const Analysis kAnalyses[] = {
    {"1 2 3", "Votre nombre est : 123", "Votre nombre 123 inversé est : 321", "Soustraire : 321 - 123 = 198",
     "Votre nombre 123, chiffres additionnés : 6", "Votre nombre 123 est divisible par 3."},
    {"0 1 2 3", "Votre nombre est : 0123", "Votre nombre 0123 inversé est : 3210", "Soustraire : 3210 - 0123 = 3087",
     "Votre nombre 0123, chiffres additionnés : 6", "Votre nombre 0123 est divisible par 3."},
    {"0 ,", "Votre nombre est : 00", "Votre nombre 00 inversé est : 00", "Soustraire : 00 - 00 = 0",
     "Votre nombre 00, chiffres additionnés : 0", "Votre nombre 00 est divisible par 2 et par 5."},
    {"0 0 7", "Votre nombre est : 07", "Votre nombre 07 inversé est : 70", "Soustraire : 70 - 07 = 63",
     "Votre nombre 07, chiffres additionnés : 7", "Votre nombre 07 n'est pas divisible par 2 par 3 et par 5 ."},
    {"7", "Votre nombre est : 7", "Votre nombre 7 inversé est : 7", "Soustraire : 7 - 7 = 0",
     "Votre nombre 7, chiffres additionnés : 7", "Votre nombre 7 n'est pas divisible par 2 par 3 et par 5 ."},
    {"3 9 9 9 9 9", "Votre nombre est : 399999", "Votre nombre 399999 inversé est : 999993",
     "Soustraire : 999993 - 399999 = 599994", "Votre nombre 399999, chiffres additionnés : 48",
     "Votre nombre 399999 est divisible par 3."},
    {"1 2 , 7 5", "Votre nombre est : 12", "Votre nombre 12 inversé est : 21", "Soustraire : 21 - 12 = 9",
     "Votre nombre 12, chiffres additionnés : 3", "Votre nombre 12 est divisible par 2 et par 3."},
    {"3 0", "Votre nombre est : 30", "Votre nombre 30 inversé est : 03", "Soustraire : 30 - 03 = 27",
     "Votre nombre 30, chiffres additionnés : 3", "Votre nombre 30 est divisible par 2, par 3 et par 5."},
    {"4 1", "Votre nombre est : 41", "Votre nombre 41 inversé est : 14", "Soustraire : 41 - 14 = 27",
     "Votre nombre 41, chiffres additionnés : 5", "Votre nombre 41 n'est pas divisible par 2 par 3 et par 5 ."},
    {"2 5", "Votre nombre est : 25", "Votre nombre 25 inversé est : 52", "Soustraire : 52 - 25 = 27",
     "Votre nombre 25, chiffres additionnés : 7", "Votre nombre 25 est divisible par 5."},
    {"1 5", "Votre nombre est : 15", "Votre nombre 15 inversé est : 51", "Soustraire : 51 - 15 = 36",
     "Votre nombre 15, chiffres additionnés : 6", "Votre nombre 15 est divisible par 5 et par 3."},
    {"1 0", "Votre nombre est : 10", "Votre nombre 10 inversé est : 01", "Soustraire : 10 - 01 = 9",
     "Votre nombre 10, chiffres additionnés : 1", "Votre nombre 10 est divisible par 2 et par 5."},
    {"1 4", "Votre nombre est : 14", "Votre nombre 14 inversé est : 41", "Soustraire : 41 - 14 = 27",
     "Votre nombre 14, chiffres additionnés : 5", "Votre nombre 14 est divisible par 2."},
    {"9 9 9 9 9 9 9 9 9 9 9 9", "Votre nombre est : 999999999999", "Votre nombre 999999999999 inversé est : 999999999999",
     "Soustraire : 999999999999 - 999999999999 = 0", "Votre nombre 999999999999, chiffres additionnés : 108",
     "Votre nombre 999999999999 est divisible par 3."},
};

TEST_P(CalculatorCopyTest, AdditiveAnalysisWritesTheFiveLines)
{
    for (const Analysis& analysis : kAnalyses) {
        SCOPED_TRACE(analysis.keys);
        press(QStringLiteral("A"));
        press(QString::fromLatin1(analysis.keys));
        const QString shown = display();
        const numbers::CalculatorState before = numbers::chiffresCalculator();
        testsupport::clickOver(window, keys.Labcalculs);
        EXPECT_EQ(keys.LabnombreA->text(), QString::fromUtf8(analysis.nombre));
        EXPECT_EQ(keys.LabnombreB->text(), QString::fromUtf8(analysis.inverse));
        EXPECT_EQ(keys.Labsoustraire->text(), QString::fromUtf8(analysis.soustraire));
        EXPECT_EQ(keys.Labajoutchiffres->text(), QString::fromUtf8(analysis.chiffres));
        EXPECT_EQ(keys.Labdivisible->text(), QString::fromUtf8(analysis.divisible));
        // Each line is sized to its sentence, so a person reads it whole.
        EXPECT_GE(keys.Labsoustraire->width(), keys.Labsoustraire->sizeHint().width());
        // The analysis reads the display only.
        EXPECT_EQ(display(), shown);
        EXPECT_EQ(numbers::chiffresCalculator().etatsaisie, before.etatsaisie);
        EXPECT_FALSE(keys.Labaffichercalculs[0]->isVisible());
    }
}

TEST_P(CalculatorCopyTest, AnalysisRefusesThirteenDigitsAndIgnoresWhatIsNoNumber)
{
    press(QStringLiteral("A 1 2 3"));
    testsupport::clickOver(window, keys.Labcalculs);
    ASSERT_EQ(keys.LabnombreA->text(), QStringLiteral("Votre nombre est : 123"));

    press(QStringLiteral("A 1 2 3 4 5 6 7 8 9 0 1 2 3"));
    harness.services.dialogs.answerMsgBox(platform::AnswerOk);
    testsupport::clickOver(window, keys.Labcalculs);
    const testsupport::DialogCall& call = harness.services.dialogs.lastCall();
    EXPECT_EQ(call.prompt, QStringLiteral("Votre nombre doit être égal ou inférieur à 12 chiffres (99999999999)."));
    EXPECT_EQ(call.style, 64);
    EXPECT_EQ(call.title, QStringLiteral(" Information"));
    EXPECT_EQ(keys.LabnombreA->text(), QStringLiteral("Votre nombre est : 123"));

    // So is a result too long for the display, shown with its power of ten.
    press(QStringLiteral("A 9 9 9 9 9 9 9 9 9 9 9 9 X 9 9 9 9 9 9 9 9 9 9 9 9 ="));
    ASSERT_TRUE(display().contains(QLatin1Char('E'))) << display().toStdString();
    harness.services.dialogs.answerMsgBox(platform::AnswerOk);
    testsupport::clickOver(window, keys.Labcalculs);
    EXPECT_EQ(harness.services.dialogs.lastCall().prompt,
              QStringLiteral("Votre nombre doit être égal ou inférieur à 12 chiffres (99999999999)."));
    EXPECT_EQ(keys.LabnombreA->text(), QStringLiteral("Votre nombre est : 123"));

    // "," (a zero result), a negative result and one below 1: nothing happens, silently.
    for (const char* sequence : {"A 5 - 5 =", "A 0 - 5 =", "A 1 / 4 ="}) {
        press(QString::fromLatin1(sequence));
        testsupport::clickOver(window, keys.Labcalculs);
        EXPECT_EQ(keys.LabnombreA->text(), QStringLiteral("Votre nombre est : 123")) << sequence;
    }
    harness.services.dialogs.expectScriptUsed();
}

INSTANTIATE_TEST_SUITE_P(BothCopies, CalculatorCopyTest,
                         ::testing::Values(WindowId::Chiffres, WindowId::Calculet), testsupport::windowTestName);

// The number window's copy across its screens.
class NumberWindowCalculatorTest : public ::testing::Test {
protected:
    testsupport::WindowHarness harness;
    numbers::Chiffres* chiffres = nullptr;

    void SetUp() override
    {
        numbers::chiffresCalculator() = {};
        chiffres = harness.open<numbers::Chiffres>(WindowId::Chiffres);
        ASSERT_NE(chiffres, nullptr);
        nouvelEcran();
    }
    void nouvelEcran()
    {
        chiffres->titrepage = QStringLiteral("CALCULER :");
        chiffres->preparerpage();
        harness.settle();
    }
    void press(QWidget* key) { testsupport::clickOver(chiffres, key); }
};

TEST_F(NumberWindowCalculatorTest, ACalculationStartedOnOneScreenEndsOnTheNext)
{
    press(chiffres->Labnombre[5]);
    press(chiffres->Laboperateur[1]);   // +
    chiffres->Text1->setPlainText(QStringLiteral("note"));
    nouvelEcran();
    EXPECT_EQ(chiffres->Lecture->text(), QString());
    EXPECT_EQ(chiffres->Text1->toPlainText(), QString());
    press(chiffres->Labnombre[3]);
    press(chiffres->Laboperateur[4]);   // =
    EXPECT_EQ(chiffres->Lecture->text(), QStringLiteral("8,"));
}

// The comma typed on one screen is not the next screen's: its number takes its own.
TEST_F(NumberWindowCalculatorTest, ANumberTypedOnTheNextScreenTakesItsOwnComma)
{
    for (QWidget* key : {chiffres->LabDecimal, chiffres->Labnombre[2], chiffres->Labnombre[5]})
        press(key);
    EXPECT_EQ(chiffres->Lecture->text(), QStringLiteral("0,25"));
    nouvelEcran();
    for (QWidget* key : {chiffres->Labnombre[1], chiffres->Labnombre[2], chiffres->LabDecimal, chiffres->Labnombre[5]})
        press(key);
    EXPECT_EQ(chiffres->Lecture->text(), QStringLiteral("12,5"));
    press(chiffres->Laboperateur[1]);   // +
    press(chiffres->Labnombre[1]);
    press(chiffres->Laboperateur[4]);   // =
    EXPECT_EQ(chiffres->Lecture->text(), QStringLiteral("13,5"));

    // A comma first on the new screen reads as on a fresh calculator.
    nouvelEcran();
    press(chiffres->LabDecimal);
    press(chiffres->Labnombre[5]);
    EXPECT_EQ(chiffres->Lecture->text(), QStringLiteral("0,5"));
}

TEST_F(NumberWindowCalculatorTest, AnEmptyDisplayReadsAsZero)
{
    press(chiffres->Labnombre[4]);
    press(chiffres->Laboperateur[2]);   // X
    nouvelEcran();
    // The screen's empty display completes 4 X 0.
    press(chiffres->Laboperateur[1]);   // + reads the empty display as the first operand
    EXPECT_EQ(chiffres->Lecture->text(), QString());
    press(chiffres->Labnombre[3]);
    press(chiffres->Laboperateur[4]);   // =
    EXPECT_EQ(chiffres->Lecture->text(), QStringLiteral("3,"));
    // Nothing to analyse on a fresh screen: the lines keep their headings.
    nouvelEcran();
    press(chiffres->Labcalculs);
    EXPECT_EQ(chiffres->LabnombreA->text(), QStringLiteral("Votre nombre est :"));
}

} // namespace
