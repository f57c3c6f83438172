// The methods that the third secret pages of the miscellaneous tricks teach, worked
// through: every reply, count and example they print is played out against the trick's
// rules (as its screen applies them) or against a brute-force play of the game.
#include "secretpages.h"
#include "misc/tours/tour63.h"
#include "misc/tours/tour127.h"
#include "misc/tours/tour64.h"
#include "misc/tours/tour40.h"
#include "misc/tours/tour107.h"
#include "misc/tours/tour110.h"
#include "misc/tours/tour7.h"
#include "misc/tours/tour73.h"
#include "misc/tours/tour94.h"
#include "support/pageshape.h"
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <QDate>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>

using namespace app::pages;
using testsupport::textLinesOf;

namespace {

QString pageText(int trick) { return textLinesOf(secretPage(trick, 3)).join(QLatin1Char(' ')); }

std::vector<int> numbersIn(const QString& text)
{
    std::vector<int> numbers;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers.push_back(it.next().captured().toInt());
    return numbers;
}

} // namespace

// N°6: the keys the page names are the keys whose symbols the trick draws.
TEST(MiscSecretPage3Methods, Trick6NamesTheKeyOfEachCard)
{
    const QString text = pageText(6);
    for (const char* key : {"C pour le carré", "E pour l'étoile", "P pour la", "R pour le", "O pour les ondes"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(key))) << key;
    EXPECT_TRUE(text.contains(QStringLiteral("quatrième (N4)")));
}

// N°7: every number the page builds follows the rule of the earlier pages, from the
// number before it (the first from the last, 90).
TEST(MiscSecretPage3Methods, Trick7FirstAndLastNumbersFollowTheRule)
{
    const auto number = psychicNumberByHand;
    const QString text = pageText(7);
    for (int k : {1, 41, 90})
        EXPECT_EQ(number(k), misc::nombrePsychique(k)) << "the trick shows (" << k << ") otherwise";
    for (int k : {1, 41, 90})
        EXPECT_TRUE(text.contains(QStringLiteral("(%1), %2").arg(k).arg(number(k))) || text.contains(QStringLiteral("(%1) est %2").arg(k).arg(number(k))))
            << k << " " << number(k).toStdString();
    // The bracketed digits are the units of the sums, in order, and make up the number.
    static const QRegularExpression kept(QStringLiteral("(\\d) \\+ (\\d) = (\\d+), \\[(\\d)\\]"));
    QString built = QStringLiteral("99");
    for (auto it = kept.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        EXPECT_EQ(m.captured(1).toInt() + m.captured(2).toInt(), m.captured(3).toInt());
        EXPECT_EQ(m.captured(3).toInt() % 10, m.captured(4).toInt());
        built += m.captured(4);
    }
    EXPECT_EQ(built, number(1));
}

// N°9: with the magician's cross in the centre, each reply the page gives goes next to the
// opponent's circle, turning the way it says, and lines up with the centre on a free cell,
// which forces the opponent's next move.
TEST(MiscSecretPage3Methods, Trick9RepliesThreatenALineThroughTheCentre)
{
    const std::array<int, 8> clockwise = {1, 2, 3, 6, 9, 8, 7, 4};
    static const QRegularExpression reply(QStringLiteral("rond en (\\d), croix en (\\d)"));
    int corners = 0, sides = 0;
    for (auto it = reply.globalMatch(pageText(9)); it.hasNext();) {
        const auto m = it.next();
        const int circle = m.captured(1).toInt();
        const int cross = m.captured(2).toInt();
        const auto at = std::find(clockwise.begin(), clockwise.end(), circle) - clockwise.begin();
        const bool corner = circle % 2 == 1;
        // Corners turn clockwise onto a side; sides turn back onto a corner.
        EXPECT_EQ(cross, clockwise[std::size_t((at + (corner ? 1 : 7)) % 8)]) << circle;
        const int third = 10 - cross;   // in line with the centre, 5
        EXPECT_NE(third, circle);
        (corner ? corners : sides)++;
    }
    EXPECT_EQ(corners, 4);
    EXPECT_EQ(sides, 2);
}

// N°13: the end of the path puts number n at move 25 - n.
TEST(MiscSecretPage3Methods, Trick13PathEndsOnFiveThreeAndOne)
{
    static const QRegularExpression move(QStringLiteral("^(\\d+)e fois : (.*)\\.$"));
    int moves = 0;
    for (const QString& line : textLinesOf(secretPage(13, 3))) {
        const auto m = move.match(line);
        if (!m.hasMatch())
            continue;
        const int k = m.captured(1).toInt();
        EXPECT_EQ(k, 19 + moves++);
        if (k % 2 == 1)
            EXPECT_EQ(m.captured(2), QStringLiteral("n'importe quel nombre"));
        else
            EXPECT_EQ(m.captured(2), QStringLiteral("le nombre %1").arg(25 - k));
    }
    EXPECT_EQ(moves, 6);
}

// N°19: the answers are the numbers that follow those of the series.
TEST(MiscSecretPage3Methods, Trick19AnswersFollowTheSeries)
{
    const QStringList lines = textLinesOf(secretPage(19, 3));
    const int at = int(lines.indexOf(QStringLiteral("7, 123, 315, 212, 66, 1196, 78, 149, 4099, 12, 2090")));
    ASSERT_GE(at, 0);
    ASSERT_LT(at + 1, lines.size());
    const std::vector<int> series = numbersIn(lines[at]);
    std::vector<int> next;
    for (int n : series)
        next.push_back(n + 1);
    EXPECT_EQ(numbersIn(lines[at + 1]), next);
}

// N°37: on the trick's rules (the ball goes to a neighbouring glass still standing, the
// ball's glass cannot be taken away) the page's orders always leave the ball's glass last.
TEST(MiscSecretPage3Methods, Trick37OrdersLeaveTheBallsGlassStanding)
{
    struct Plan { std::vector<int> starts; int first; int second; int third; int last; };
    const Plan plans[] = {{{1, 3}, 4, 3, 1, 2}, {{2, 4}, 1, 4, 2, 3}};
    const QString text = pageText(37);
    for (const Plan& plan : plans) {
        EXPECT_TRUE(text.contains(QStringLiteral("Balle sous le verre %1 ou le verre %2 : faites enlever le verre %3")
                                      .arg(plan.starts[0]).arg(plan.starts[1]).arg(plan.first)));
        EXPECT_TRUE(text.contains(QStringLiteral("passe forcément sous le verre %1. Faites enlever le verre %2, puis le verre %3")
                                      .arg(plan.last).arg(plan.second).arg(plan.third)));
        for (int ball : plan.starts) {
            std::set<int> standing = {1, 2, 3, 4};
            ASSERT_NE(ball, plan.first);
            standing.erase(plan.first);
            // One more move: the only neighbour still standing.
            std::vector<int> moves;
            for (int to : {ball - 1, ball + 1})
                if (standing.count(to))
                    moves.push_back(to);
            ASSERT_EQ(moves.size(), 1u) << ball;
            ball = moves.front();
            EXPECT_EQ(ball, plan.last);
            EXPECT_NE(plan.second, ball);
            EXPECT_NE(plan.third, ball);
        }
    }
}

// N°39: fourteen cabins, the groups alternating, every tenth cabin counted over the
// emptied ones: started on one of the captain's cabins, the seven counts empty the seven
// cabins of the other group.
TEST(MiscSecretPage3Methods, Trick39CountOfTenSparesTheCaptainsGroup)
{
    const QString text = pageText(39);
    EXPECT_TRUE(text.contains(QStringLiteral("Quatorze cabines")));
    EXPECT_TRUE(text.contains(QStringLiteral("les cabines vidées comptant toujours")));
    for (int start = 1; start <= 14; ++start) {
        std::set<int> out;
        int at = start;
        for (int count = 0; count < 7; ++count) {
            const int tenth = (at - 1 + 9) % 14 + 1;
            out.insert(tenth);
            at = tenth % 14 + 1;
        }
        ASSERT_EQ(out.size(), 7u) << start;
        for (int cabin : out)
            EXPECT_NE(cabin % 2, start % 2) << "start " << start << ", cabin " << cabin;
    }
}

// N°40: the count of the example, from the red-rimmed medallion of the first placement,
// ends on the city of the black-rimmed one, whatever multiple of 9 the sum is.
TEST(MiscSecretPage3Methods, Trick40ExampleCountEndsOnThePrediction)
{
    const misc::Placement& cities = misc::villesDuPlacement(1);
    const QString text = pageText(40);
    EXPECT_TRUE(text.contains(QStringLiteral("2 + 0 + 9 + 7 = 18")));
    EXPECT_TRUE(text.contains(QStringLiteral("1 sur %1, 2 sur %2, 3 sur %3, 4 sur %4")
                                  .arg(cities[0], cities[1], cities[2], cities[3])));
    for (int sum : {9, 18, 27, 36}) {
        EXPECT_EQ(cities[std::size_t((sum - 1) % 9)], cities[8]);
        EXPECT_TRUE(text.contains(QString::number(sum)));
    }
    EXPECT_TRUE(text.contains(QStringLiteral("annonce %1").arg(cities[8])));
}

// N°42: every arrangement counts nine on each side; the totals fall by four.
TEST(MiscSecretPage3Methods, Trick42ArrangementsKeepNinePerSide)
{
    const QStringList lines = textLinesOf(secretPage(42, 3));
    std::vector<std::vector<int>> grids;
    std::vector<int> rows;
    for (const QString& line : lines) {
        const std::vector<int> numbers = numbersIn(line);
        if (numbers.empty())
            continue;
        rows.insert(rows.end(), numbers.begin(), numbers.end());
        if (rows.size() == 8) {
            grids.push_back(rows);
            rows.clear();
        }
    }
    ASSERT_EQ(grids.size(), 3u);
    int total = 28;
    for (const std::vector<int>& g : grids) {
        // Row 1: g0 g1 g2; row 2: g3 . g4; row 3: g5 g6 g7.
        EXPECT_EQ(g[0] + g[1] + g[2], 9);
        EXPECT_EQ(g[5] + g[6] + g[7], 9);
        EXPECT_EQ(g[0] + g[3] + g[5], 9);
        EXPECT_EQ(g[2] + g[4] + g[7], 9);
        int sum = 0;
        for (int n : g)
            sum += n;
        EXPECT_EQ(sum, total);
        total -= 4;
    }
}

// N°54: in the reverse game (whoever takes the last marble loses), the positions that lose
// for the player to move are those the page tells the magician to leave: an odd number of
// one-marble rows when no row holds more, and otherwise the kernel of the normal game.
TEST(MiscSecretPage3Methods, Trick54ReverseGameLeavesAnOddNumberOfSingleRows)
{
    const QString text = pageText(54);
    EXPECT_TRUE(text.contains(QStringLiteral("un nombre impair de lignes d'une bille")));
    // Rows of at most 1, 2, ... 7 marbles (the trick's rows), brute force.
    std::map<std::vector<int>, bool> losing;   // for the player to move
    std::function<bool(std::vector<int>)> loses = [&](std::vector<int> rows) {
        std::sort(rows.begin(), rows.end());
        if (auto it = losing.find(rows); it != losing.end())
            return it->second;
        bool anyMarble = false, lose = true;
        for (std::size_t r = 0; r < rows.size() && lose; ++r)
            for (int take = 1; take <= rows[r]; ++take) {
                anyMarble = true;
                std::vector<int> after = rows;
                after[r] -= take;
                bool empty = true;
                for (int n : after)
                    empty = empty && n == 0;
                // Taking the last marble loses; leaving a losing position wins.
                if (!empty && loses(after)) {
                    lose = false;
                    break;
                }
            }
        if (!anyMarble)
            lose = false;   // nothing left: the one who took the last has lost already
        losing[rows] = lose;
        return lose;
    };
    std::vector<int> rows(7);
    std::function<void(std::size_t)> every = [&](std::size_t r) {
        if (r == rows.size()) {
            int singles = 0, big = 0, kernel = 0, marbles = 0;
            for (int n : rows) {
                singles += n == 1;
                big += n > 1;
                kernel ^= n;
                marbles += n;
            }
            if (marbles == 0)
                return;
            const bool rule = big == 0 ? singles % 2 == 1 : kernel == 0;
            EXPECT_EQ(loses(rows), rule) << rows[0] << rows[1] << rows[2] << rows[3] << rows[4] << rows[5] << rows[6];
            return;
        }
        for (int n = 0; n <= int(r) + 1; ++n) {
            rows[r] = n;
            every(r + 1);
        }
    };
    every(0);
    EXPECT_TRUE(loses({1, 2, 3, 4, 5, 6, 7})) << "the starting rows lose for whoever plays first";
}

// N°56: the sheet ends with the two instructions the recorded voice gives last, and the
// PAIR sheet is the same list without its first move.
TEST(MiscSecretPage3Methods, Trick56SheetEndsAsTheRecordedInstructions)
{
    static const QRegularExpression step(QStringLiteral("^Déplacez-vous (\\d) fois - Eliminez la carte N° (\\d)$"));
    std::vector<std::pair<int, int>> last;
    for (const QString& line : textLinesOf(secretPage(56, 3)))
        if (const auto m = step.match(line); m.hasMatch())
            last.push_back({m.captured(1).toInt(), m.captured(2).toInt()});
    EXPECT_EQ(last, (std::vector<std::pair<int, int>>{{5, 8}, {2, 3}}));
    const QString text = pageText(56);
    EXPECT_TRUE(text.contains(QStringLiteral("« Eliminez la carte N° 9 »")));
    EXPECT_TRUE(textLinesOf(secretPage(56, 2)).contains(QStringLiteral("Déplacez-vous 1 fois - Eliminez la carte N° 9  ")));
}

// N°62: a ten-digit number less its reversal leaves digits adding up to a multiple of 9,
// at most 90, whose own digits add up to 9.
TEST(MiscSecretPage3Methods, Trick62DigitsOfTheDigitSumForceNine)
{
    auto digitSum = [](long long n) {
        int sum = 0;
        for (; n > 0; n /= 10)
            sum += int(n % 10);
        return sum;
    };
    std::mt19937_64 draw(483726159);
    for (int i = 0; i < 20000; ++i) {
        const long long number = (long long)(draw() % 10000000000ULL);
        QString reversed = QStringLiteral("%1").arg(number, 10, 10, QLatin1Char('0'));
        std::reverse(reversed.begin(), reversed.end());
        const long long difference = std::llabs(reversed.toLongLong() - number);
        if (difference == 0)
            continue;
        const int sum = digitSum(difference);
        ASSERT_EQ(sum % 9, 0) << number;
        ASSERT_LE(sum, 90);
        EXPECT_EQ(sum < 10 ? sum : digitSum(sum), 9) << number;
    }
    EXPECT_TRUE(pageText(62).contains(QStringLiteral("4 + 5 = 9")));
}

// N°63: in every month the trick shows, any five dates, one a week, add up to the sum of
// the Wednesdays corrected by the page's table for each date's weekday.
TEST(MiscSecretPage3Methods, Trick63TableCorrectsTheWednesdaySum)
{
    const QStringList days = {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
    std::map<int, int> correction;
    static const QRegularExpression row(QStringLiteral("^(\\w+) : (retirez|ajoutez) (\\d)\\.$"));
    for (const QString& line : textLinesOf(secretPage(63, 3))) {
        if (line == QStringLiteral("Mercredi : ne changez rien."))
            correction[3] = 0;
        if (const auto m = row.match(line); m.hasMatch())
            correction[int(days.indexOf(m.captured(1)))] = (m.captured(2) == QStringLiteral("retirez") ? -1 : 1) * m.captured(3).toInt();
    }
    ASSERT_EQ(correction.size(), 7u);
    for (const misc::Mois63& mois : misc::mois63()) {
        std::array<std::vector<int>, 5> weeks;
        int wednesdays = 0;
        for (int date = 1; date <= mois.jours; ++date) {
            const int cell = mois.premierJour + date - 1;
            ASSERT_LT(cell / 7, 5);
            weeks[std::size_t(cell / 7)].push_back(date);
            if (cell % 7 == 3)
                wednesdays += date;
        }
        // Every choice of one date a week.
        std::function<void(std::size_t, int, int)> choose = [&](std::size_t week, int sum, int n) {
            if (week == weeks.size()) {
                EXPECT_EQ(n, sum);
                return;
            }
            for (int date : weeks[week])
                choose(week + 1, sum + date, n + correction[(mois.premierJour + date - 1) % 7]);
        };
        choose(0, 0, wednesdays);
    }
    // The example: December 1998, the dates called on page 2.
    int n = 80;
    for (int date : {13, 31, 7, 5, 22})
        n += correction[QDate(1998, 12, date).dayOfWeek() % 7];
    EXPECT_EQ(n, 78);
    EXPECT_TRUE(pageText(63).contains(QStringLiteral("font donc 78")));
}

// N°64: the placements the top of the restart icon lays never total 1665, whatever order
// of the colours the public picks for the repetition; those of the start always do.
TEST(MiscSecretPage3Methods, Trick64RepetitionNeverTotals1665)
{
    auto totals = [](const misc::Placement64& p) {
        const std::array<int, 3> rows = {p[0] + p[1] + p[2], p[3] + p[4] + p[5], p[6] + p[7] + p[8]};
        std::set<int> out;
        std::array<int, 3> order = {0, 1, 2};
        do
            out.insert(100 * rows[std::size_t(order[0])] + 10 * rows[std::size_t(order[1])] + rows[std::size_t(order[2])]);
        while (std::next_permutation(order.begin(), order.end()));
        return out;
    };
    for (const misc::Placement64& p : misc::placementsForceesTour64())
        EXPECT_FALSE(totals(p).count(1665));
    for (const misc::Placement64& p : misc::placementsTour64())
        EXPECT_EQ(totals(p), std::set<int>{1665});
    const QString text = pageText(64);
    EXPECT_TRUE(text.contains(QStringLiteral("le total ne sera pas 1665")));
}

// N°73: the worked example is the trick's own number for C9.
TEST(MiscSecretPage3Methods, Trick73ExampleIsTheTricksNumber)
{
    EXPECT_EQ(misc::nombre73(59), QStringLiteral("14118645"));
    const QString text = pageText(73);
    EXPECT_TRUE(text.contains(QStringLiteral("Le nombre est 14118645, celui que le tableau montre sous C9")));
    EXPECT_TRUE(text.contains(QStringLiteral("14, 118, 6, 45")));
}

// N°94: the example's suspect, the fourteenth, stands in the lists whose envelopes go to
// the witnesses and not in the one left on the table; their weights add up to 14.
TEST(MiscSecretPage3Methods, Trick94EnvelopesFollowTheSuspectsLists)
{
    const QString text = pageText(94);
    int weights = 0;
    for (const misc::QuartierCrime& crime : misc::quartiersCrime()) {
        const bool listed = std::find(crime.liste.begin(), crime.liste.end(), 14) != crime.liste.end();
        weights += listed ? crime.poids : 0;
        if (listed)
            EXPECT_TRUE(text.contains(QStringLiteral("l'enveloppe ") + crime.titre)) << crime.titre.toStdString();
        else
            EXPECT_TRUE(text.contains(QStringLiteral("Celle du ") + crime.titre + QStringLiteral(" reste")))
                << crime.titre.toStdString();
    }
    EXPECT_EQ(weights, 14);
}

// N°107: the red rows are pi's digits 120 to 239, each above a letter of its sound.
TEST(MiscSecretPage3Methods, Trick107RowsCarryTheLastDigitsOfPi)
{
    const QString pi = QString(misc::pi107()).remove(QLatin1Char(','));
    ASSERT_EQ(pi.size(), 240);
    const QStringList lines = textLinesOf(secretPage(107, 3));
    const PiRows rows = readPiRows(lines, 120, pi);
    EXPECT_TRUE(rows.faults.isEmpty()) << rows.faults.join('\n').toStdString();
    EXPECT_EQ(rows.rows, 6);
    // The sentences stand seven blanks in.
    for (const QString& line : lines) {
        if (!line.contains(QLatin1String(" - ")) && line.startsWith(QLatin1Char(' '))) {
            EXPECT_TRUE(line.startsWith(QStringLiteral("       ")) && line[7] != QLatin1Char(' ')) << line.toStdString();
        }
    }
}

// N°108: the page's examples: 5 per red token in the ordinary layouts, 4 and 6 by rank
// in the one the hidden strip lays.
TEST(MiscSecretPage3Methods, Trick108ExamplesCountFromFourHundred)
{
    const QString text = pageText(108);
    EXPECT_TRUE(text.contains(QStringLiteral("six jetons sont restés rouges : 6 × 5 = 30")));
    EXPECT_EQ(400 - 6 * 5, 370);
    EXPECT_TRUE(text.contains(QStringLiteral("deux et trois jetons rouges : 400 - 2 × 4 - 3 × 6 = 374")));
}

// N°110: every symbol in every colour stands in the lists whose values add up to its
// colour's code in tens and its symbol's code in units, so the reading of the page works
// for any choice; the example's answers are the trick's.
TEST(MiscSecretPage3Methods, Trick110EveryChoiceReadsBackFromItsTotal)
{
    using C = misc::CouleurSymbole;
    for (C colour : {C::noir, C::rouge, C::vert, C::bleu})
        for (int s = 0; s < 8; ++s) {
            const auto symbol = misc::Symbole(s);
            int total = 0;
            for (int tab = 2; tab <= 7; ++tab) {
                const auto& list = misc::listesSymboles()[std::size_t(tab - 1)];
                if (std::any_of(list.begin(), list.end(), [&](const misc::CelluleSymbole& cell) {
                        return cell.symbole == symbol && cell.couleur == colour;
                    }))
                    total += misc::poidsListe(tab);
            }
            EXPECT_EQ(total, 10 * misc::chiffreCouleur(colour) + misc::chiffreSymbole(symbol))
                << misc::nomSymbole(symbol).toStdString() << " " << int(colour);
        }
    const QString text = pageText(110);
    for (const char* answer : {"tableau C : le sablier bleu y est", "Tableau D : il n'y est pas", "Tableau E : il n'y est pas",
                               "Tableau F : il y est"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(answer))) << answer;
}

// N°127: the square the page finishes is the trick's for 40.
TEST(MiscSecretPage3Methods, Trick127SquareIsTheTricksForForty)
{
    const auto square = misc::carreMagique(40);
    QStringList lines;
    for (const QString& line : textLinesOf(secretPage(127, 3)))
        if (QRegularExpression(QStringLiteral("^[ \\d]+$")).match(line).hasMatch())
            lines << line;
    ASSERT_EQ(lines.size(), 4);
    for (int r = 0; r < 4; ++r) {
        std::vector<int> expected;
        for (int c = 0; c < 4; ++c)
            expected.push_back(int(square[std::size_t(r)][std::size_t(c)]));
        EXPECT_EQ(numbersIn(lines[r]), expected) << r;
    }
}

// N°130: the remainders of the two examples name the true weekdays.
TEST(MiscSecretPage3Methods, Trick130ExamplesEndOnTheTrueWeekdays)
{
    const QString text = pageText(130);
    EXPECT_TRUE(text.contains(QStringLiteral("il reste 0. Dans le code des jours, 0 est SAMEDI")));
    EXPECT_EQ(105 % 7, 0);
    EXPECT_EQ(QDate(1956, 3, 31).dayOfWeek(), Qt::Saturday);
    EXPECT_TRUE(text.contains(QStringLiteral("103 - 98 = 5, il reste 5")));
    EXPECT_EQ(103 % 7, 5);
    EXPECT_EQ(55 + 52 / 4, 68);
    EXPECT_EQ(QDate(1955, 3, 31).dayOfWeek(), Qt::Thursday) << "code 5, read on the next page";
}
