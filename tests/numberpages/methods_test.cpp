// The number tricks' secret pages teach methods that must work every time: each test
// works a method through over every case and holds the page to the result.
#include "app/pages/pagelibrary.h"
#include "numbers/calculatrice.h"
#include "support/pageshape.h"
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <numeric>

using namespace app::pages;

namespace {

QStringList pageLines(int trick, PageKind kind, int k)
{
    const TrickPages* pages = PageLibrary::program().find(QStringLiteral("numbers"), trick);
    if (!pages || !pages->find(kind, k))
        return {};
    return testsupport::linesOf(*pages->find(kind, k));
}

// The totals a player must reach to win the race to `target`, each move adding 1 to
// `most`: the totals from which the other player cannot reach the target or another one.
std::vector<int> keyTotals(int target, int most)
{
    std::vector<int> keys;
    for (int total = target; total >= 1; total -= most + 1)
        keys.insert(keys.begin(), total);
    // Work the game backwards to check the rule rather than trust it: a total wins for the
    // player who reached it when every answer leads to a total that loses.
    std::vector<bool> reachedWins(static_cast<size_t>(target + 1), false);
    reachedWins[static_cast<size_t>(target)] = true;
    for (int total = target - 1; total >= 0; --total) {
        bool everyAnswerLoses = true;
        for (int add = 1; add <= most && total + add <= target; ++add)
            everyAnswerLoses = everyAnswerLoses && !reachedWins[static_cast<size_t>(total + add)];
        reachedWins[static_cast<size_t>(total)] = everyAnswerLoses;
    }
    std::vector<int> solved;
    for (int total = 1; total <= target; ++total)
        if (reachedWins[static_cast<size_t>(total)])
            solved.push_back(total);
    EXPECT_EQ(solved, keys);
    return solved;
}

std::vector<int> numbersIn(const QString& line)
{
    std::vector<int> numbers;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    auto it = number.globalMatch(line);
    while (it.hasNext())
        numbers.push_back(it.next().captured().toInt());
    return numbers;
}

int digitSum(int n)
{
    int sum = 0;
    for (; n; n /= 10)
        sum += n % 10;
    return sum;
}

} // namespace

TEST(NumberMethods, Trick35NamesTheKeyTotalsOfBothRaces)
{
    const QStringList race100 = pageLines(35, PageKind::Secret, 1);
    ASSERT_GE(race100.size(), 4);
    // The line lists the totals on the way; 100 itself is the goal.
    std::vector<int> listed = numbersIn(race100[3]);
    listed.push_back(100);
    EXPECT_EQ(listed, keyTotals(100, 10));

    const QStringList race50 = pageLines(35, PageKind::Secret, 2);
    const auto keysLine = std::find_if(race50.begin(), race50.end(),
                                       [](const QString& l) { return l.startsWith(QStringLiteral("Les nombres clés")); });
    ASSERT_NE(keysLine, race50.end());
    listed = numbersIn(*keysLine);
    EXPECT_EQ(listed, keyTotals(50, 6));
    // The worked game of the last page lands on a key total at each of the magician's turns.
    const std::vector<int> keys = keyTotals(50, 6);
    for (const QString& line : pageLines(35, PageKind::Secret, 3)) {
        if (line.startsWith(QStringLiteral("Total"))) {
            EXPECT_TRUE(std::count(keys.begin(), keys.end(), numbersIn(line).back())) << line.toStdString();
        }
    }
}

TEST(NumberMethods, Trick30PredictionHoldsForEveryNumberItAllows)
{
    // Any prediction from 1 to 49, any number from 50 to 100 the spectator thinks of.
    EXPECT_TRUE(pageLines(30, PageKind::Secret, 1).front().contains(QStringLiteral("de 1 à 49")));
    for (int prediction = 1; prediction <= 49; ++prediction)
        for (int thought = 50; thought <= 100; ++thought) {
            const int total = thought + 99 - prediction;
            ASSERT_GE(total, 100);
            const int crossedOut = total / 100;
            EXPECT_EQ(thought - (total % 100 + crossedOut), prediction) << thought << " " << prediction;
        }
    // 50 would fail: 50 + 49 is 99, a total of two digits.
    EXPECT_LT(50 + 99 - 50, 100);
}

TEST(NumberMethods, Trick92FindsEveryStruckDigitButZero)
{
    for (int n = 1000; n <= 9999; ++n) {
        const int shown = n - digitSum(n);
        for (int rest = shown; rest; rest /= 10) {
            const int struck = rest % 10;
            const int announced = digitSum(shown) - struck;
            const int multipleAbove = (announced / 9 + 1) * 9;
            if (struck != 0)
                ASSERT_EQ(multipleAbove - announced, struck) << n;
            else
                ASSERT_EQ(multipleAbove - announced, 9) << n << ": a struck 0 reads as 9";
        }
    }
}

TEST(NumberMethods, Trick101DisplayIsTheOneThePageQuotes)
{
    numbers::CalculatorState state;
    numbers::Calculatrice calculatrice(state, numbers::Calculatrice::kDecimalesChiffres);
    for (const QChar key : QStringLiteral("111111111X1,11111111="))
        calculatrice.touche(QString(key));
    const QStringList page = pageLines(101, PageKind::Secret, 1);
    EXPECT_TRUE(std::any_of(page.begin(), page.end(),
                            [&](const QString& l) { return l.contains(calculatrice.affichage() + QLatin1Char(',')); }))
        << calculatrice.affichage().toStdString();
    EXPECT_TRUE(calculatrice.affichage().startsWith(QStringLiteral("123456789,")));
}

TEST(NumberMethods, Trick115ReadsEveryYearFromItsLastTwoDigits)
{
    for (int year = 1900; year <= 2099; ++year) {
        const int units = year % 10;
        const int tens = year / 10 % 10;
        const int result = (units * 2 + 5) * 5 + tens;
        const int less25 = result - 25;
        // Read with a 0 in front when it has one digit, then reversed.
        const int reversed = (less25 % 10) * 10 + less25 / 10;
        EXPECT_EQ(reversed, year % 100) << year;
    }
}

TEST(NumberMethods, Tricks23And24SubtractWhatTheirStepsAdd)
{
    for (int age = 1; age <= 120; ++age)
        for (int extra = 0; extra <= 999; extra += 37)
            ASSERT_EQ((age * 4 + 12) * 250 + extra - 3000, age * 1000 + extra);
    for (int trick : {23, 24}) {
        const QStringList page = pageLines(trick, PageKind::Secret, 1);
        EXPECT_TRUE(page.join(QLatin1Char(' ')).contains(QStringLiteral("mentalement 3000"))) << trick;
    }
}
