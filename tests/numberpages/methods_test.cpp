// The number tricks' secret pages teach methods that must work every time: each test
// works a method through over every case and holds the page to the result. What a page
// says the display shows is read on the number window's display itself.
#include "app/pages/pagelibrary.h"
#include "numbers/calculator.h"
#include "numbers/chiffres.h"
#include "support/calculatorkeys.h"
#include "support/mouse.h"
#include "support/pageshape.h"
#include "support/racegame.h"
#include "support/windowharness.h"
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

// N°35 played out over every reply: opening on 1 wins the race to 100; in the race to 50
// the answers of page 2 win after every opening but 1, and after 1 a slip is enough.
TEST(NumberMethods, Trick35RacesAreWonAgainstEveryReply)
{
    // The key totals the other test holds the pages to, without the goal.
    std::vector<int> keys = keyTotals(100, 10);
    keys.pop_back();
    testsupport::RaceGame hundred(keys, 100, 10, true);
    EXPECT_EQ(hundred.magicianAdds(0), 1);
    EXPECT_TRUE(hundred.magicianAlwaysWins(1));
    keys = keyTotals(50, 6);
    keys.pop_back();
    testsupport::RaceGame fifty(keys, 50, 6, true);
    for (int opening = 2; opening <= 6; ++opening) {
        EXPECT_EQ(opening + fifty.magicianAdds(opening), 8);
        EXPECT_TRUE(fifty.afterSpectator(opening)) << opening;
    }
    EXPECT_FALSE(fifty.afterSpectator(1));
    EXPECT_TRUE(fifty.onlyASlipLoses(1));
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

namespace {

// What the trick's calculator shows after the keys, typed one by one ("1855+1856=").
double shownAfter(const QString& keys)
{
    numbers::CalculatorState state;
    numbers::Calculator calculator(state, numbers::Calculator::kChiffresDecimals);
    for (const QChar key : keys)
        EXPECT_FALSE(calculator.press(QString(key)).has_value()) << keys.toStdString();
    return numbers::Calculator::valeurlecture(calculator.display()).value_or(-1e300);
}

QString secretText(int trick)
{
    const TrickPages* pages = PageLibrary::program().find(QStringLiteral("numbers"), trick);
    QStringList lines;
    for (int k = 1; pages && k <= pages->secretPages; ++k)
        lines << pageLines(trick, PageKind::Secret, k);
    return lines.join(QLatin1Char(' ')).simplified();
}

QString effectText(int trick) { return pageLines(trick, PageKind::Effect, 1).join(QLatin1Char(' ')).simplified(); }

QString reversed(const QString& digits)
{
    QString r = digits;
    std::reverse(r.begin(), r.end());
    return r;
}

} // namespace

// The tricks whose result is forced: every number the effect page lets the spectator
// choose, put through its steps on the trick's calculator, gives the result the secret
// page announces.
TEST(NumberMethods, ForcedResultsHoldForEveryNumberTheEffectAllows)
{
    // N°10: a number from 10 to 19, less its digits, less 5; the variant from 100 to 1000
    // adds the digits twice more.
    EXPECT_TRUE(effectText(10).contains(QStringLiteral("entre 10 et 19")));
    for (int n = 10; n <= 19; ++n)
        EXPECT_EQ(shownAfter(QStringLiteral("%1-%2-5=").arg(n).arg(digitSum(n))), 4) << n;
    EXPECT_TRUE(secretText(10).contains(QStringLiteral("compris entre 100 et 1000")));
    for (int n = 100; n <= 1000; ++n)
        EXPECT_EQ(digitSum(digitSum(n - digitSum(n) - 5)), 4) << n;
    // N°31: a digit from 0 to 9, doubled, plus 10, halved, less the digit: 5, the panda.
    EXPECT_TRUE(effectText(31).contains(QStringLiteral("un chiffre de 0 à 9")));
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(shownAfter(QStringLiteral("%1X2+10/2-%1=").arg(d)), 5) << d;
    EXPECT_TRUE(secretText(31).contains(QStringLiteral("Le résultat est toujours 5. ")));
    // N°46: any year, plus the next (or the one before), plus 365, halved, less the year.
    for (int year = 1; year <= 3000; year += 7) {
        EXPECT_EQ(shownAfter(QStringLiteral("%1+%2+365/2-%1=").arg(year).arg(year + 1)), 183) << year;
        EXPECT_EQ(shownAfter(QStringLiteral("%1+%2+365/2-%1=").arg(year).arg(year - 1)), 182) << year;
    }
    EXPECT_TRUE(secretText(46).contains(QStringLiteral("Le résultat est toujours 183.")));
    EXPECT_TRUE(secretText(46).contains(QStringLiteral("est toujours 182.")));
    // N°61: a number of one or two digits, but not 0, which the calculator cannot divide by.
    EXPECT_TRUE(effectText(61).contains(QStringLiteral("un nombre de 1 à 99")));
    for (int n = 1; n <= 99; ++n)
        EXPECT_EQ(shownAfter(QStringLiteral("%1X4X16/%1=").arg(n)), 64) << n;
    // N°104: any number; the 10 o'clock trick and the 11 pm one.
    for (int n = 0; n <= 2000; n += 3) {
        EXPECT_EQ(shownAfter(QStringLiteral("%1X6+48X5+60/30-%1=").arg(n)), 10) << n;
        EXPECT_EQ(shownAfter(QStringLiteral("%1+25X2-4/2-%1=").arg(n)), 23) << n;
    }
    // N°85: every three-digit number whose first and last digits differ gives 18; a
    // palindrome gives 0, as the page warns.
    EXPECT_TRUE(secretText(85).contains(QStringLiteral("le tour ne marche pas avec les nombres palindromes")));
    for (int n = 100; n <= 999; ++n) {
        const QString digits = QString::number(n);
        const int back = reversed(digits).toInt();
        const int difference = std::max(n, back) - std::min(n, back);
        const int total = difference + reversed(QString::number(difference)).toInt();
        EXPECT_EQ(digitSum(total), digits.front() == digits.back() ? 0 : 18) << n;
    }
    // N°96: every number of two to four different digits without 0, against every other
    // order of its digits: the digits of the difference, summed again while 10 or more,
    // plus 13, make 22.
    EXPECT_TRUE(secretText(96).contains(QStringLiteral("Le résultat est toujours 22.")));
    int pairs = 0;
    for (int n = 12; n <= 9876; ++n) {
        QString digits = QString::number(n);
        if (digits.contains(QLatin1Char('0')) || QSet<QChar>(digits.begin(), digits.end()).size() != digits.size())
            continue;
        QString mixed = digits;
        std::sort(mixed.begin(), mixed.end());
        do {
            if (mixed == digits)
                continue;
            int sum = digitSum(std::abs(n - mixed.toInt()));
            if (sum >= 10)
                sum = digitSum(sum);
            ASSERT_EQ(sum + 13, 22) << n << " " << mixed.toStdString();
            ++pairs;
        } while (std::next_permutation(mixed.begin(), mixed.end()));
    }
    EXPECT_GT(pairs, 70000);
    // N°36: the lucky digit times 9, times 12345679, fills the display with that digit.
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(shownAfter(QStringLiteral("12345679X%1=").arg(d * 9)), QString(9, QChar(u'0' + d)).toDouble()) << d;
    // N°55: the last four digits of any number but 0000, times 100 less themselves,
    // have digits that add up to 18, 27 or 36.
    EXPECT_TRUE(secretText(55).contains(QStringLiteral("18, 27 ou 36 (sauf un numéro qui finit par 0000).")));
    for (int n = 1; n <= 9999; ++n) {
        const int sum = digitSum(n * 100 - n);
        ASSERT_TRUE(sum == 18 || sum == 27 || sum == 36) << n;
    }
    EXPECT_EQ(digitSum(0 * 100 - 0), 0);
    // N°65: the magician's number completes each digit to 9, so each pair makes 999.
    EXPECT_TRUE(secretText(65).contains(QStringLiteral("la prédiction vaut 999 fois le nombre de participants")));
    for (int n = 100; n <= 999; ++n) {
        QString his = QString::number(n);
        for (QChar& c : his)
            c = QChar(u'0' + (9 - c.digitValue()));
        EXPECT_EQ(n + his.toInt(), 999);
    }
    // N°123: a birth year, the years since, another year, the years since: twice this year.
    for (int birth = 1900; birth <= 2026; birth += 3)
        for (int special = birth; special <= 2026; special += 11)
            ASSERT_EQ(birth + (2026 - birth) + special + (2026 - special), 2 * 2026);
}

// The tricks that read the spectator's numbers back from what he announces: every choice
// the effect page allows, computed as it asks, reads back by the secret page's rule.
TEST(NumberMethods, EveryChoiceReadsBackFromTheAnnouncedResult)
{
    // N°25: the number is the result without its last two digits (it is 100 times it).
    for (int n = 0; n <= 9999; n += 1 + n / 100) {
        const double shown = shownAfter(QStringLiteral("%1X2+4X5+12X10-320=").arg(n));
        EXPECT_EQ(qint64(shown) % 100, 0) << n;
        EXPECT_EQ(qint64(shown) / 100, n) << n;
    }
    // N°29: less 165, divided by 100.
    for (int n = 0; n <= 9999; n += 1 + n / 100)
        EXPECT_EQ((shownAfter(QStringLiteral("%1X5+6X4+9X5=").arg(n)) - 165) / 100, n) << n;
    EXPECT_TRUE(secretText(29).contains(QStringLiteral("Retranchez mentalement 165 du résultat annoncé, puis divisez par 100")));
    // N°27: card 1 to 9, hand 1 or 2, finger 1 to 5, phalanx 1 to 3: the four digits.
    for (int card = 1; card <= 9; ++card)
        for (int hand = 1; hand <= 2; ++hand)
            for (int finger = 1; finger <= 5; ++finger)
                for (int phalanx = 1; phalanx <= 3; ++phalanx) {
                    const double shown = shownAfter(QStringLiteral("%1X2-1X5+%2+5X2-1X5+%3+5X2-1X5+%4+5=")
                                                        .arg(card).arg(hand).arg(finger).arg(phalanx));
                    EXPECT_EQ(shown, 1000 * card + 100 * hand + 10 * finger + phalanx);
                }
    // N°99: seven cards of 9 red and 9 black: less 5, tens red and units black.
    for (int red = 0; red <= 7; ++red) {
        const int result = int(shownAfter(QStringLiteral("%1X2+1X5+%2=").arg(red).arg(7 - red))) - 5;
        EXPECT_EQ(result / 10, red);
        EXPECT_EQ(result % 10, 7 - red);
    }
    // N°118: two numbers from 1 to 9, first and last digits of the result.
    for (int first = 1; first <= 9; ++first)
        for (int second = 1; second <= 9; ++second) {
            const QString result = QString::number(qint64(
                shownAfter(QStringLiteral("%1X20+%2+2X5-%3=").arg(first).arg(second).arg(4 * second))));
            EXPECT_EQ(result.front().digitValue(), first);
            EXPECT_EQ(result.back().digitValue(), second);
        }
    // N°87 and N°100: any number of three digits written twice, divided by 7, 11 and 13
    // (or 13, 7 and 11), comes back.
    for (int n = 100; n <= 999; ++n) {
        EXPECT_EQ(shownAfter(QStringLiteral("%1%1/7/11/13=").arg(n)), n);
        EXPECT_EQ(shownAfter(QStringLiteral("%1%1/13/7/11=").arg(n)), n);
    }
    // N°103: any whole number from 0 on: the times 9 was taken away, doubled, plus 1 when
    // the product was odd.
    EXPECT_TRUE(effectText(103).contains(QStringLiteral("un nombre entier positif")));
    for (int n = 0; n <= 3000; ++n) {
        int value = 3 * n;
        const bool odd = value % 2 == 1;
        value = (value + (odd ? 1 : 0)) / 2 * 3;
        const int times = value / 9;
        EXPECT_EQ(2 * times + (odd ? 1 : 0), n);
    }
    // N°58: three digits from 1 to 9, each added, doubled, plus 1 and times 5 in turn
    // (the first starts from nothing): less 555, the digits in their order, then a 0.
    EXPECT_TRUE(secretText(58).contains(QStringLiteral("qui retranche mentalement 555")));
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b)
            for (int c = 1; c <= 9; ++c) {
                const double shown = shownAfter(QStringLiteral("%1X2+1X5+%2X2+1X5+%3X2+1X5-555=").arg(a).arg(b).arg(c));
                EXPECT_EQ(shown, 1000 * a + 100 * b + 10 * c) << a << b << c;
            }
    // N°45: a size from 10 to 99 and an age under 100: size times 100, less the birth
    // year, plus this year: the size, then the age in two digits.
    for (int size = 10; size <= 99; size += 11)
        for (int age = 0; age <= 99; ++age) {
            const int shown = int(shownAfter(QStringLiteral("%1X100-%2+2026=").arg(size).arg(2026 - age)));
            EXPECT_EQ(shown / 100, size);
            EXPECT_EQ(shown % 100, age);
        }
    // N°102: the lady times an even number, the gentleman times an odd one: an even total
    // means the lady's number is odd.
    for (int lady = 1; lady <= 30; ++lady)
        for (int gentleman = 1; gentleman <= 30; ++gentleman) {
            if (lady % 2 == gentleman % 2)
                continue;
            for (int even = 2; even <= 12; even += 2)
                for (int odd = 1; odd <= 11; odd += 2)
                    ASSERT_EQ((lady * even + gentleman * odd) % 2 == 0, lady % 2 == 1) << lady << " " << gentleman;
        }
    EXPECT_TRUE(secretText(102).contains(
        QStringLiteral("Si la somme finale est paire, la dame a choisi un nombre impair")));
}

// N°119: every column the trick can draw (a first number from 1 to 9, a second from 1 to
// 90, each next one the sum of the two before) adds up to eleven times its seventh number,
// the total the key "RESULTAT" shows; the page's two examples are such columns.
TEST(NumberMethods, Trick119KeyNumberTimesElevenIsTheTotalOfEveryColumn)
{
    auto column = [](int a, int b) {
        std::vector<int> numbers{a, b};
        while (numbers.size() < 10)
            numbers.push_back(numbers[numbers.size() - 2] + numbers.back());
        return numbers;
    };
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 90; ++b) {
            const std::vector<int> numbers = column(a, b);
            const int total = std::accumulate(numbers.begin(), numbers.end(), 0);
            ASSERT_EQ(numbers[6] * 11, total) << a << " " << b;
            ASSERT_EQ(total, 55 * a + 88 * b);
        }
    const QString secret = secretText(119);
    for (const auto& [a, b] : {std::pair{2, 10}, std::pair{8, 14}}) {
        const std::vector<int> numbers = column(a, b);
        QStringList terms;
        for (int n : numbers)
            terms << QString::number(n);
        const int total = std::accumulate(numbers.begin(), numbers.end(), 0);
        EXPECT_TRUE(secret.contains(terms.join(QStringLiteral(" + ")) + QStringLiteral(" = %1.").arg(total))) << a << " " << b;
        EXPECT_TRUE(secret.contains(QStringLiteral("%1 × 11 = %2").arg(numbers[6]).arg(total))) << a << " " << b;
    }
}

namespace {

// The number window as the spectator uses it: a trick started from its menu, the keys of
// its calculator clicked where he sees them.
class NumberDisplayTest : public testsupport::WindowTest<numbers::Chiffres, app::WindowId::Chiffres> {
protected:
    // The calculator's operands outlive the window: each test starts from a new run.
    void SetUp() override
    {
        numbers::chiffresCalculator() = {};
        WindowTest::SetUp();
    }
    void TearDown() override { numbers::chiffresCalculator() = {}; }

    // The keys of an operation as a page writes it ("111111111 × 1,11111111 ="), one by one.
    void taper(const QString& operation)
    {
        const numbers::PaveCalculControls keys = fenetre->paveCalculControls();
        for (const QChar c : operation) {
            if (c == QLatin1Char(' '))
                continue;
            const QString caption = c == QChar(u'×') ? QStringLiteral("X") : QString(c);
            if (QWidget* key = testsupport::calculatorKey(keys, caption))
                testsupport::clickOver(fenetre, key);
        }
    }
};

} // namespace

// What a page says the screen shows after an operation is what the display `Lecture` shows
// once its keys are clicked, decimals that do not fit rounded away; a whole number's
// closing comma is the display's own and the pages leave it out.
TEST_F(NumberDisplayTest, PagesQuoteWhatTheDisplayShows)
{
    const struct {
        int trick;
        const char* operation;
        const char* quote;   // %1: the display
    } cases[] = {
        {101, "111111111 × 1,11111111 =", "111111111 × 1,11111111 : l'écran affiche %1, les neuf chiffres dans l'ordre."},
        {36, "12345679 × 63 =", "12345679 × 63 = %1 Le résultat ne comporte que des 7"},
        {100, "731731 / 13 / 7 / 11 =", "8041 / 11 ............ %1 Exemple B"},
        {100, "548548 / 13 / 7 / 11 =", "6028 / 11 ............ %1 Le résultat final est toujours le nombre choisi."},
        {46, "1855 + 1856 + 365 / 2 - 1855 =", "2038 - 1855 ........ %1 Le résultat est 183."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        demarrer(c.trick);
        ASSERT_TRUE(fenetre->Lecture->isVisible());
        taper(QString::fromUtf8(c.operation));
        QString shown = fenetre->Lecture->text();
        if (shown.endsWith(QLatin1Char(',')))
            shown.chop(1);
        EXPECT_TRUE(secretText(c.trick).contains(QString::fromUtf8(c.quote).arg(shown))) << shown.toStdString();
    }
}
