// The methods that the first two secret pages of the miscellaneous tricks teach, worked
// through: every number, table and example they print is held against the trick's data
// (as the trick's screens show it) or against a brute-force play of the game.
#include "secretpages.h"
#include "misc/tours/tour127.h"
#include "misc/tours/tour40.h"
#include "misc/tours/tour20.h"
#include "misc/tours/tour21.h"
#include "misc/tours/tour110.h"
#include "misc/tours/tour22.h"
#include "misc/tours/tour48.h"
#include "misc/tours/tour7.h"
#include "misc/tours/tour73.h"
#include "misc/tours/tour94.h"
#include "support/pageshape.h"
#include <QDate>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

using namespace app::pages;
using testsupport::textLinesOf;

namespace {

QStringList linesOf(int trick, int k) { return textLinesOf(secretPage(trick, k)); }

// The first line of the page that contains the text.
QString lineWith(int trick, int k, const QString& part)
{
    for (const QString& line : linesOf(trick, k))
        if (line.contains(part))
            return line;
    ADD_FAILURE() << "N°" << trick << " secret page " << k << " has no line with " << part.toStdString();
    return {};
}

std::vector<int> numbersIn(const QString& text)
{
    std::vector<int> numbers;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers.push_back(it.next().captured().toInt());
    return numbers;
}

int digitSum(long long n)
{
    int sum = 0;
    for (; n > 0; n /= 10)
        sum += int(n % 10);
    return sum;
}

} // namespace

// N°3: each colour is flashed a different number of times over the five boxes, and the
// page's code gives that number.
TEST(MiscSecretMethods, Trick3CodeCountsTheFlashesOfEachColour)
{
    const std::vector<std::vector<QString>> boxes = {
        {"VERT", "ROUGE", "BLEU"}, {"JAUNE", "ROUGE", "BLEU"}, {"JAUNE", "ROUGE", "ROSE"},
        {"BLEU", "ROUGE", "VERT"}, {"BLEU", "ROUGE", "VERT"}};
    std::map<QString, int> shown;
    for (const auto& box : boxes)
        for (const QString& colour : box)
            ++shown[colour];
    int codes = 0;
    static const QRegularExpression code(QStringLiteral("^\\s*([A-Z]+)\\s*= (\\d) oui$"));
    for (const QString& line : linesOf(3, 1)) {
        const auto match = code.match(line);
        if (!match.hasMatch())
            continue;
        ++codes;
        EXPECT_EQ(shown[match.captured(1)], match.captured(2).toInt()) << line.toStdString();
    }
    EXPECT_EQ(codes, 5);
}

// N°14: the dot's path on the trick screen stops, for a number n counted from n + 1 to 20,
// on the square whose colour the page's table gives to n.
TEST(MiscSecretMethods, Trick14TableNamesTheSquareTheCountStopsOn)
{
    // The colours of the dot's path, steps 1 to 19, as the trick's timer shows them.
    const QStringList path = {"marron", "vert clair", "gris", "bleu", "rouge", "vert foncé", "orange",
                              "noir", "marron", "violet", "orange", "gris", "rose", "vert foncé",
                              "vert clair", "rouge", "jaune", "bleu-vert", "bleu"};
    QString table;
    for (const QString& line : linesOf(14, 1))
        if (line.contains(QStringLiteral(" = ")))
            table += line + QLatin1Char(' ');
    static const QRegularExpression entry(QStringLiteral("(\\d+) = ([^,.]+?)(?:,| et|\\.)"));
    std::map<int, QString> colourOf;
    for (auto it = entry.globalMatch(table); it.hasNext();) {
        const auto match = it.next();
        colourOf[match.captured(1).toInt()] = match.captured(2).trimmed();
    }
    ASSERT_EQ(colourOf.size(), 12u) << table.toStdString();
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(colourOf[n], path[20 - n - 1]) << "number " << n;
    // The worked example: 8 is counted 9 at the first jump and reaches 20 on the grey square.
    EXPECT_EQ(path[12 - 1], QStringLiteral("gris"));
    EXPECT_TRUE(linesOf(14, 2).join(' ').contains(QStringLiteral(
        "le point va sur le noir (16), puis le marron (17), le violet (18), l'orange (19) et le gris (20).")));
}

// N°15 and N°16: the dial holds the letters of the key word; counted down from 20, the
// number n stops on click 21 - n, which the method makes the (13 - n)-th letter of the word,
// the letter the page's table values n.
TEST(MiscSecretMethods, Tricks15And16TablesValueEachLetterByTheCountDown)
{
    struct Case { int trick; QString word; QString dial; };
    const Case cases[] = {{15, QStringLiteral("ZYGOMATIQUES"), QStringLiteral("ZOUASYEMIGQT")},
                          {16, QStringLiteral("MUSICOGRAPHE"), QStringLiteral("MEUHSPIACROG")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trick);
        QString sortedWord = c.word, sortedDial = c.dial;
        std::sort(sortedWord.begin(), sortedWord.end());
        std::sort(sortedDial.begin(), sortedDial.end());
        EXPECT_EQ(sortedWord, sortedDial) << "the dial shows the key word's letters";
        std::map<QChar, int> value;
        static const QRegularExpression entry(QStringLiteral("([A-Z]) = +(\\d+)"));
        for (const QString& line : linesOf(c.trick, 1))
            for (auto it = entry.globalMatch(line); it.hasNext();) {
                const auto match = it.next();
                value[match.captured(1).front()] = match.captured(2).toInt();
            }
        ASSERT_EQ(value.size(), 12u);
        for (int n = 1; n <= 12; ++n) {
            const int click = 21 - n;               // 20 at the first click, n at click 21 - n
            const QChar letter = c.word[click - 9];   // Z or M at the ninth click
            EXPECT_EQ(value[letter], n) << QString(letter).toStdString();
        }
        EXPECT_TRUE(linesOf(c.trick, 1).join(' ').contains(c.word));
    }
}

// N°20: every number from 1 to 14 stands on the discs whose key numbers add up to it, so
// the page's examples and rule hold.
TEST(MiscSecretMethods, Trick20KeyNumbersAddUpToTheNumberThought)
{
    // The discs as the trick draws them: the key in the middle, six numbers around.
    const auto& discs = misc::disques20();
    for (int n = 1; n <= 14; ++n) {
        int sum = 0;
        for (const misc::Disque20& disc : discs) {
            bool shown = disc.cle.nombre == n;
            for (const misc::NombreDisque20& around : disc.autour)
                shown = shown || around.nombre == n;
            if (shown)
                sum += disc.cle.nombre;
        }
        EXPECT_EQ(sum, n);
    }
    EXPECT_EQ(numbersIn(lineWith(20, 1, QStringLiteral("Exemple 1"))), (std::vector<int>{1, 7, 1, 2, 4}));
    EXPECT_EQ(numbersIn(lineWith(20, 1, QStringLiteral("Exemple 2"))), (std::vector<int>{2, 14, 2, 3, 4, 5}));
}

// N°21 and N°22: a number stands on the cards whose first numbers add up to it.
TEST(MiscSecretMethods, Tricks21And22CardsAddUpTheirFirstNumbers)
{
    // N°21's cards as the trick draws them, A to D; each one's key is its smallest number.
    const QString letters = QStringLiteral("ABCD");
    std::map<QChar, std::vector<int>> cards;
    for (size_t c = 0; c < 4; ++c)
        cards[letters[int(c)]] = std::vector<int>(misc::cartes21()[c].nombres.begin(), misc::cartes21()[c].nombres.end());
    const std::map<QChar, int> key = {{'A', 1}, {'B', 2}, {'C', 4}, {'D', 8}};
    for (int n = 1; n <= 15; ++n) {
        int sum = 0;
        for (const auto& [card, numbers] : cards) {
            EXPECT_EQ(*std::min_element(numbers.begin(), numbers.end()), key.at(card));
            if (std::count(numbers.begin(), numbers.end(), n))
                sum += key.at(card);
        }
        EXPECT_EQ(sum, n);
    }
    EXPECT_TRUE(lineWith(21, 1, QStringLiteral("Exemple 1")).contains(QStringLiteral("A, B et C")));
    EXPECT_TRUE(lineWith(21, 1, QStringLiteral("1 + 2 + 4 = 7")).size() > 0);
    EXPECT_TRUE(lineWith(21, 1, QStringLiteral("Exemple 2")).contains(QStringLiteral("A, B et D")));
    EXPECT_TRUE(lineWith(21, 1, QStringLiteral("1 + 2 + 8 = 11")).size() > 0);
    // N°22: the first numbers the page gives are those of the trick's cards A to G, and the
    // example's age stands on exactly the cards the page names.
    std::vector<int> firsts;
    QString cardsOf30;
    for (const misc::CarteAge& card : misc::cartesAge()) {
        const std::vector<int> numbers = numbersIn(QStringList(card.lignes.begin(), card.lignes.end()).join(' '));
        firsts.push_back(*std::min_element(numbers.begin(), numbers.end()));
        if (std::count(numbers.begin(), numbers.end(), 30))
            cardsOf30 += card.titre.back();
    }
    EXPECT_EQ(numbersIn(lineWith(22, 1, QStringLiteral(" - 64"))), firsts);
    EXPECT_EQ(cardsOf30, QStringLiteral("BCDE"));
    EXPECT_TRUE(lineWith(22, 1, QStringLiteral("cartes B, C, D et E")).size() > 0);
    EXPECT_EQ(numbersIn(lineWith(22, 1, QStringLiteral("2 + 4 + 8 + 16"))), (std::vector<int>{2, 4, 8, 16, 30, 30}));
}

namespace {

// Misère Nim on three rows: the player who takes the last counter loses. True when the
// player about to move from this position loses against perfect play.
bool losingMisere(std::array<int, 3> rows)
{
    static std::map<std::array<int, 3>, bool> known;
    std::sort(rows.begin(), rows.end());
    if (rows == std::array<int, 3>{0, 0, 0})
        return false;   // the opponent took the last counter and lost
    if (auto it = known.find(rows); it != known.end())
        return it->second;
    bool losing = true;
    for (int r = 0; r < 3 && losing; ++r)
        for (int take = 1; take <= rows[size_t(r)] && losing; ++take) {
            auto next = rows;
            next[size_t(r)] -= take;
            if (losingMisere(next))
                losing = false;
        }
    return known[rows] = losing;
}

} // namespace

// N°32: the positions the page tells the magician to leave are exactly the losing ones
// that can arise from the rows of 6, 5 and 4 counters, and its openings reach them.
TEST(MiscSecretMethods, Trick32PositionsToLeaveAreTheLosingOnes)
{
    std::set<std::array<int, 3>> losing;
    for (int a = 0; a <= 6; ++a)
        for (int b = 0; b <= 5; ++b)
            for (int c = 0; c <= 4; ++c) {
                std::array<int, 3> rows{a, b, c};
                std::sort(rows.begin(), rows.end());
                if (rows[2] > 1 && losingMisere(rows))
                    losing.insert(rows);
            }
    // The page: 2-4-6, 1-4-5, 1-2-3, 3-5-6, and two equal rows of more than one with the
    // third row empty.
    std::set<std::array<int, 3>> taught = {{2, 4, 6}, {1, 4, 5}, {1, 2, 3}, {3, 5, 6}};
    for (int n = 2; n <= 5; ++n)
        taught.insert({0, n, n});
    EXPECT_EQ(losing, taught);
    const QString page = linesOf(32, 1).join(' ');
    for (const char* triple : {"2, 4 et 6", "1, 4 et 5", "1, 2 et 3", "3, 5 et 6"})
        EXPECT_TRUE(page.contains(QLatin1String(triple))) << triple;
    // Opening moves: 5 from A, 3 from B or 1 from C.
    for (auto rows : {std::array<int, 3>{1, 5, 4}, std::array<int, 3>{6, 2, 4}, std::array<int, 3>{6, 5, 3}})
        EXPECT_TRUE(losingMisere(rows));
    EXPECT_TRUE(losingMisere({1, 1, 1}));
    EXPECT_TRUE(losingMisere({0, 0, 1}));
    // The worked game of page 2.
    for (auto rows : {std::array<int, 3>{1, 5, 4}, std::array<int, 3>{1, 3, 2}, std::array<int, 3>{0, 2, 2}})
        EXPECT_TRUE(losingMisere(rows));
}

// N°33 and N°34: take 1 to k; whoever takes the last piece wins. The page's key counts
// are the winning ones.
TEST(MiscSecretMethods, Tricks33And34KeyCountsWinTheGame)
{
    struct Case { int trick; int pieces; int most; std::vector<int> keys; };
    const Case cases[] = {{33, 17, 3, {1, 5, 9, 13, 17}}, {34, 30, 6, {2, 9, 16, 23, 30}}};
    for (const Case& c : cases) {
        // win[t]: the player who has just brought the count to t wins with perfect play.
        std::vector<bool> win(size_t(c.pieces) + 1, false);
        win[size_t(c.pieces)] = true;
        for (int t = c.pieces - 1; t >= 0; --t) {
            bool everyReplyLoses = true;
            for (int take = 1; take <= c.most && t + take <= c.pieces; ++take)
                if (win[size_t(t + take)])
                    everyReplyLoses = false;
            win[size_t(t)] = everyReplyLoses;
        }
        std::vector<int> keys;
        for (int t = 1; t <= c.pieces; ++t)
            if (win[size_t(t)])
                keys.push_back(t);
        EXPECT_EQ(keys, c.keys) << "N°" << c.trick;
    }
    const QString marbles = linesOf(33, 1).join(' ');
    for (const char* key : {"treizième", "neuvième", "cinquième", "première"})
        EXPECT_TRUE(marbles.contains(QString::fromUtf8(key))) << key;
    EXPECT_EQ(numbersIn(linesOf(34, 1).first()), std::vector<int>{});
    EXPECT_EQ(numbersIn(linesOf(34, 1)[1]), (std::vector<int>{2, 9, 16, 23, 7, 7}));
    EXPECT_TRUE(linesOf(34, 1).join(' ').contains(QStringLiteral("marquez 2 chapeaux")));
}

// N°39: seventeen magicians and the innkeeper around the table, counted clockwise from M,
// every seventh leaving: the innkeeper is left.
TEST(MiscSecretMethods, Trick39CountingOutLeavesTheInnkeeper)
{
    // Clockwise from M (top of the left end): the seven plates of the top row, the
    // innkeeper at the right end, the seven plates of the bottom row, the other two plates
    // of the left end.
    std::vector<QString> table = {QStringLiteral("M")};
    for (int k = 0; k < 7; ++k)
        table.push_back(QStringLiteral("haut %1").arg(k));
    table.push_back(QStringLiteral("aubergiste"));
    for (int k = 0; k < 7; ++k)
        table.push_back(QStringLiteral("bas %1").arg(k));
    table.push_back(QStringLiteral("gauche bas"));
    table.push_back(QStringLiteral("gauche milieu"));
    ASSERT_EQ(table.size(), 18u);
    size_t at = 0;
    while (table.size() > 1) {
        at = (at + 6) % table.size();
        table.erase(table.begin() + long(at));
        at %= table.size();
    }
    EXPECT_EQ(table.front(), QStringLiteral("aubergiste"));
    EXPECT_TRUE(linesOf(39, 1).join(' ').contains(QStringLiteral("sens des aiguilles d'une montre")));
}

// N°40: whichever of the nine placements is drawn, counting a multiple of 9 from the red
// medallion ends on the black one; the page's example subtraction gives such a count.
TEST(MiscSecretMethods, Trick40CountOfNineEndsOnThePrediction)
{
    EXPECT_EQ(8685 - 6588, 2097);
    EXPECT_EQ(digitSum(2097), 18);
    const QString page2 = linesOf(40, 2).join(' ');
    EXPECT_TRUE(page2.contains(QStringLiteral("8685 - 6588 = 2097")));
    EXPECT_TRUE(page2.contains(QStringLiteral("2 + 0 + 9 + 7 = 18")));
    // Every rearrangement of four digits leaves a difference whose digits add up to a
    // multiple of 9, 9 to 36, unless the two numbers are equal.
    for (int n = 0; n < 10000; n += 7) {
        QString digits = QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
        std::sort(digits.begin(), digits.end());
        const int low = digits.toInt();
        std::reverse(digits.begin(), digits.end());
        const int sum = digitSum(digits.toInt() - low);
        if (digits.toInt() != low) {
            EXPECT_TRUE(sum % 9 == 0 && sum >= 9 && sum <= 36) << n;
        }
    }
    // The page 1 example is the trick's first placement, clockwise from the top; every
    // placement puts a different city in the ninth, black-rimmed medallion.
    const misc::Placement& first = misc::villesDuPlacement(1);
    QStringList example(first.begin(), first.end() - 1);
    const QString page1 = linesOf(40, 1).join(' ');
    EXPECT_TRUE(page1.contains(example.join(QStringLiteral(", ")) + QStringLiteral(" et ") + first[8])) << page1.toStdString();
    EXPECT_TRUE(page1.contains(QStringLiteral("il porte ") + first[8]));
    EXPECT_TRUE(page1.contains(QStringLiteral("porte ") + first[0]));
    std::set<QString> predictions;
    for (int k = 1; k <= 9; ++k)
        predictions.insert(misc::villesDuPlacement(k)[8]);
    EXPECT_EQ(predictions.size(), 9u);
}

// N°44: the nine numbers, each digit the one before less 2 (from ten below zero), and
// first digits 1 to 9; the worked example reads the chosen number back.
TEST(MiscSecretMethods, Trick44FirstDigitsAddUpTo45AndDropByTwo)
{
    const QStringList numbers = {"31975", "42086", "53197", "97531", "86420",
                                 "75319", "64208", "20864", "19753"};
    int firsts = 0;
    for (const QString& number : numbers) {
        firsts += number[0].digitValue();
        for (int i = 1; i < 5; ++i)
            EXPECT_EQ(number[i].digitValue(), (number[i - 1].digitValue() + 8) % 10) << number.toStdString();
    }
    EXPECT_EQ(firsts, 45);
    // Page 2: the eight others, their first digits, and the digits of 20864.
    std::vector<int> read;
    int total = 0;
    for (const QString& line : linesOf(44, 2))
        if (line.startsWith(QStringLiteral("   +  "))) {
            const QString number = line.mid(6).remove(QLatin1Char(' '));
            EXPECT_TRUE(numbers.contains(number)) << line.toStdString();
            total += number[0].digitValue();
        }
    EXPECT_EQ(total, 43);
    EXPECT_EQ(numbersIn(lineWith(44, 2, QStringLiteral("= 43"))), (std::vector<int>{43, 45, 43, 2}));
    EXPECT_TRUE(lineWith(44, 2, QStringLiteral("Nombre choisi")).contains(QStringLiteral("20864")));
    EXPECT_TRUE(lineWith(44, 1, QStringLiteral("3 + 5 + 9 + 4 + 6 + 1 + 7 + 8 = 43")).size() > 0);
}

// N°48: the four word lists the page prints are the trick's, each of seven objects of 3 to
// 9 letters in the order of their lengths.
TEST(MiscSecretMethods, Trick48ListsAreTheTricksWordsByLength)
{
    // The words of each list as the trick prints them, star by star.
    std::vector<QStringList> screen;
    for (int s = 1; s <= 4; ++s) {
        QStringList words;
        for (const char* word : misc::liste48(s))
            words << QString::fromLatin1(word).trimmed();
        screen.push_back(words);
    }
    const QStringList lines = linesOf(48, 2);
    for (int list = 1; list <= 4; ++list) {
        int at = 0;
        while (at < lines.size() && !lines[at].startsWith(QStringLiteral("Liste %1 : ").arg(list)))
            ++at;
        ASSERT_LT(at + 1, lines.size());
        QString words = lines[at].mid(10) + lines[at + 1];
        words.remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
        const QStringList printed = words.split(QLatin1Char('-'), Qt::SkipEmptyParts);
        QStringList expected = screen[size_t(list - 1)];
        std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) { return a.size() < b.size(); });
        EXPECT_EQ(printed, expected) << "list " << list;
        for (int i = 0; i < printed.size(); ++i)
            EXPECT_EQ(printed[i].size(), 3 + i);
    }
}

// N°49: the example is one of the trick's sets, and its total is read off the second number.
TEST(MiscSecretMethods, Trick49TotalIsTwoBeforeTheSecondNumberLessTwo)
{
    const std::vector<int> example = {7583, 2763, 3805, 2238, 6372};   // the trick's set 26
    std::vector<int> printed;
    for (const QString& line : linesOf(49, 1))
        if (QRegularExpression(QStringLiteral("^ {8}\\d{4}$")).match(line).hasMatch())
            printed.push_back(line.trimmed().toInt());
    EXPECT_EQ(printed, example);
    int total = 0;
    for (int n : example)
        total += n;
    EXPECT_EQ(total, 20000 + example[1] - 2);
    EXPECT_TRUE(lineWith(49, 2, QStringLiteral("= 22761")).contains(QStringLiteral("7583 + 2763 + 3805 + 2238 + 6372")));
    EXPECT_EQ(numbersIn(lineWith(49, 2, QStringLiteral("Moins 2"))), (std::vector<int>{2, 22761}));
}

// N°50 and N°51: cells taken one per row and column always give the same total.
TEST(MiscSecretMethods, Tricks50And51TotalsOneCellPerRowAndColumn)
{
    // N°50: numbers 1 to 25, row by row; the example's colours pick (column, row).
    const std::vector<std::pair<int, int>> picks = {{1, 5}, {2, 1}, {3, 2}, {4, 3}, {5, 4}};
    std::vector<int> framed;
    for (auto [column, row] : picks)
        framed.push_back(5 * (row - 1) + column);
    EXPECT_EQ(framed, (std::vector<int>{21, 2, 8, 14, 20}));
    EXPECT_EQ(numbersIn(lineWith(50, 2, QStringLiteral("= 65"))), (std::vector<int>{21, 2, 8, 14, 20, 65}));
    // N°51: rows FLAMANT, SOURIS, CHEVAL, POISSON; columns pink, grey, brown, red.
    const int base[4] = {286, 275, 204, 301};
    const int colour[4] = {0, 18, 43, 148};
    std::vector<int> columns = {0, 1, 2, 3};
    do {
        int total = 0;
        for (int row = 0; row < 4; ++row)
            total += base[row] + colour[columns[size_t(row)]];
        EXPECT_EQ(total, 1275);
    } while (std::next_permutation(columns.begin(), columns.end()));
    EXPECT_EQ(base[0] + colour[1], 304);   // the grey flamingo
    EXPECT_TRUE(linesOf(51, 1).join(' ').contains(QStringLiteral("1275")));
    EXPECT_TRUE(linesOf(51, 1).join(' ').contains(QStringLiteral("flamant gris choisi (304)")));
}

// N°54: the base-2 line is right, and the starting rows 1 to 7 are in the kernel.
TEST(MiscSecretMethods, Trick54BaseTwoLineAndKernel)
{
    QString expected;
    int columns = 0;
    for (int n = 1; n <= 7; ++n) {
        expected += QStringLiteral("%1  %2, ").arg(n).arg(QString::number(n, 2));
        columns ^= n;
    }
    EXPECT_EQ(linesOf(54, 2)[1], expected.trimmed());
    EXPECT_EQ(columns, 0) << "every column sum even: the starting position is in the kernel";
    EXPECT_TRUE(linesOf(54, 1).last().contains(QStringLiteral("laissez commencer")));
}

// N°56: with the numbers on the backs, the instructions never eliminate the tile the
// spectator stands on, whatever his start and his moves, and tile 5 is left.
TEST(MiscSecretMethods, Trick56InstructionsNeverHitTheSpectatorAndLeaveFive)
{
    // Tiles A to I in reading order, with their numbers as the page prints them.
    const QString numbering = lineWith(56, 2, QStringLiteral("Cartons  :")) + QLatin1Char(' ')
                              + lineWith(56, 2, QStringLiteral("G = 6"));
    std::map<int, int> place;   // number -> place 0..8
    static const QRegularExpression entry(QStringLiteral("([A-I]) = (\\d)"));
    for (auto it = entry.globalMatch(numbering); it.hasNext();) {
        const auto match = it.next();
        place[match.captured(2).toInt()] = match.captured(1).front().unicode() - 'A';
    }
    ASSERT_EQ(place.size(), 9u);
    // The whole sheet: the six lines of this page, then the last two (page 3).
    std::vector<std::pair<int, int>> sheet;
    static const QRegularExpression step(QStringLiteral("Déplacez-vous (\\d) fois - Eliminez la carte N° (\\d)"));
    for (const QString& line : linesOf(56, 2))
        if (const auto match = step.match(line); match.hasMatch())
            sheet.push_back({match.captured(1).toInt(), match.captured(2).toInt()});
    ASSERT_EQ(sheet.size(), 6u);
    sheet.push_back({5, 8});
    sheet.push_back({2, 3});
    auto neighbours = [](int p) {
        std::vector<int> n;
        if (p % 3) n.push_back(p - 1);
        if (p % 3 < 2) n.push_back(p + 1);
        if (p >= 3) n.push_back(p - 3);
        if (p < 6) n.push_back(p + 3);
        return n;
    };
    for (int start = 0; start < 9; ++start) {
        // Odd squares move once first; even squares start on the first elimination.
        std::set<int> where = {start};
        std::set<int> gone;
        for (size_t i = 0; i < sheet.size(); ++i) {
            int moves = sheet[i].first;
            if (i == 0 && start % 2 == 1)
                moves = 0;   // "Vous avez bien commencé."
            for (int m = 0; m < moves; ++m) {
                std::set<int> next;
                for (int p : where)
                    for (int q : neighbours(p))
                        if (!gone.count(q))
                            next.insert(q);
                where = next;
            }
            const int target = place[sheet[i].second];
            EXPECT_FALSE(where.count(target)) << "start " << start << ", step " << i;
            gone.insert(target);
            where.erase(target);
        }
        ASSERT_EQ(gone.size(), 8u);
        EXPECT_FALSE(gone.count(place[5]));
    }
    EXPECT_TRUE(lineWith(56, 1, QStringLiteral("D = 1 bonbon")).size() > 0);
}

// N°62: the example number, reversed and subtracted, leaves digits adding up to 45.
TEST(MiscSecretMethods, Trick62ExampleDifferenceIsAMultipleOfNine)
{
    const QStringList lines = linesOf(62, 2);
    const QString n1 = lines[2].section(QLatin1Char(' '), 0, 0);
    const QString n2 = lines[3].section(QLatin1Char(' '), 0, 0);
    QString reversed = n1;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(n1.size(), 10);
    EXPECT_EQ(n2, reversed);
    EXPECT_TRUE(lines[0].contains(n1));
    const long long difference = n2.toLongLong() - n1.toLongLong();
    EXPECT_EQ(lines[4], QStringLiteral("%1 - %2 = %3").arg(n2, n1).arg(difference));
    EXPECT_EQ(digitSum(difference), 45);
    QStringList digits;
    for (QChar digit : QString::number(difference))
        digits << QString(digit);
    EXPECT_TRUE(lineWith(62, 2, QStringLiteral("= 45")).startsWith(digits.join(QStringLiteral(" + ")) + QStringLiteral(" = 45")));
}

// N°63: the table of N gives the sum of the Wednesdays for each first weekday and length,
// and the worked example, December 1998, comes out at the true weekdays and total.
TEST(MiscSecretMethods, Trick63WednesdayTableAndExample)
{
    const std::map<QString, int> weekday = {{"lundi", 1}, {"mardi", 2}, {"mercredi", 3}};
    static const QRegularExpression row(QStringLiteral("^- (?:un )?(\\w+) \\(mois de (\\d+) jours\\) alors N = (\\d+) $"));
    int rows = 0;
    for (const QString& line : linesOf(63, 2)) {
        const auto match = row.match(line);
        if (!match.hasMatch())
            continue;
        ++rows;
        const int first = weekday.at(match.captured(1));
        int sum = 0;
        for (int date = 1; date <= match.captured(2).toInt(); ++date)
            if ((first + date - 1) % 7 == 3)
                sum += date;
        EXPECT_EQ(sum, match.captured(3).toInt()) << line.toStdString();
    }
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(QDate(1998, 12, 1).dayOfWeek(), 2);   // a Tuesday, 31 days: N = 80
    EXPECT_TRUE(linesOf(63, 1).join(' ').contains(QStringLiteral("2 + 9 + 16 + 23 + 30 = 80")));
    // The five dates called, each with its weekday, one per week, and the corrections.
    const std::map<int, int> correction = {{7, -3}, {1, -2}, {2, -1}, {3, 0}, {4, 1}, {5, 2}, {6, 3}};
    const std::map<QString, int> day = {{"dimanche", 7}, {"lundi", 1}, {"mardi", 2}, {"mercredi", 3},
                                        {"jeudi", 4}, {"vendredi", 5}, {"samedi", 6}};
    static const QRegularExpression called(QStringLiteral("(dimanche|lundi|mardi|mercredi|jeudi|vendredi|samedi) (\\d+)"));
    int n = 80, total = 0;
    std::set<int> weeks;
    for (auto it = called.globalMatch(lineWith(63, 2, QStringLiteral("dimanche 13"))); it.hasNext();) {
        const auto match = it.next();
        const QDate date(1998, 12, match.captured(2).toInt());
        EXPECT_EQ(date.dayOfWeek(), day.at(match.captured(1))) << match.captured(0).toStdString();
        n += correction.at(date.dayOfWeek());
        total += date.day();
        weeks.insert((date.day() + 1) / 7);   // weeks start on Sunday; the 1st is a Tuesday
    }
    EXPECT_EQ(weeks.size(), 5u);
    EXPECT_EQ(n, total);
    EXPECT_EQ(total, 78);
}

// N°64: the example takes one digit of each colour per number from one of the trick's
// placements, whose colour rows each total 15, so the numbers total 1665.
TEST(MiscSecretMethods, Trick64ExampleTotals1665)
{
    // Placement 1 of the trick: blue 8 3 4, yellow 9 5 1, red 7 2 6.
    const std::map<QString, std::set<int>> rows = {{"BLEU", {8, 3, 4}}, {"JAUNE", {9, 5, 1}}, {"ROUGE", {7, 2, 6}}};
    const QStringList lines = linesOf(64, 1);
    const QStringList order = lines[lines.size() - 4].simplified().split(QStringLiteral(" - "));
    ASSERT_EQ(order, (QStringList{"ROUGE", "JAUNE", "BLEU"}));
    std::map<QString, std::set<int>> used;
    int total = 0;
    for (int i = lines.size() - 3; i < lines.size(); ++i) {
        const std::vector<int> digits = numbersIn(lines[i]);
        ASSERT_EQ(digits.size(), 3u);
        total += 100 * digits[0] + 10 * digits[1] + digits[2];
        for (int c = 0; c < 3; ++c)
            used[order[c]].insert(digits[size_t(c)]);
    }
    EXPECT_EQ(used, rows);
    EXPECT_EQ(total, 1665);
    EXPECT_EQ(numbersIn(lineWith(64, 2, QStringLiteral("= 1665"))), (std::vector<int>{753, 214, 698, 1665}));
}

// N°76: each example is a real birth date whose square's total is three times the middle
// cell, Y - D + M, with the sum of its digits printed under it.
TEST(MiscSecretMethods, Trick76ExampleTotalsAreThoseOfTheirSquares)
{
    const QStringList lines = linesOf(76, 2);
    static const QRegularExpression example(QStringLiteral("^(.+) : (\\d\\d)/(\\d\\d)/(\\d{4}), total = (\\d+)$"));
    int examples = 0;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const auto match = example.match(lines[i]);
        if (!match.hasMatch())
            continue;
        ++examples;
        const int d = match.captured(2).toInt(), m = match.captured(3).toInt(), y = match.captured(4).toInt();
        EXPECT_TRUE(QDate(y, m, d).isValid()) << lines[i].toStdString();
        const int total = 3 * (y - d + m);
        EXPECT_EQ(match.captured(5).toInt(), total);
        QStringList digits;
        for (QChar digit : QString::number(total))
            digits << QString(digit);
        EXPECT_EQ(lines[i + 1], digits.join(QStringLiteral(" + ")) + QStringLiteral(" = %1").arg(digitSum(total)));
        EXPECT_EQ(digitSum(total) % 3, 0);
    }
    EXPECT_EQ(examples, 5);
}

// N°82: for every screen the trick can draw, the units digits give the total as the page
// says; the example is worked right.
TEST(MiscSecretMethods, Trick82UnitsDigitsGiveTheTotal)
{
    const int rows[5][6] = {{186, 780, 681, 384, 285, 483}, {971, 872, 377, 179, 278, 773},
                            {564, 168, 960, 762, 366, 663}, {543, 147, 840, 741, 345, 642},
                            {657, 855, 954, 459, 558, 756}};
    for (int screen = 0; screen < 6 * 6 * 6 * 6 * 6; ++screen) {
        int total = 0, units = 0;
        for (int r = 0, rest = screen; r < 5; ++r, rest /= 6) {
            total += rows[r][rest % 6];
            units += rows[r][rest % 6] % 10;
        }
        ASSERT_GE(units, 5);   // two digits, the first perhaps 0
        ASSERT_EQ(total, 100 * (50 - units) + units) << screen;
    }
    EXPECT_EQ(numbersIn(lineWith(82, 1, QStringLiteral("Unités"))), (std::vector<int>{3, 3, 3, 2, 6, 17}));
    EXPECT_EQ(483 + 773 + 663 + 642 + 756, 3317);
    EXPECT_TRUE(lineWith(82, 1, QStringLiteral("total exact")).contains(QStringLiteral("3317")));
    EXPECT_TRUE(lineWith(82, 1, QStringLiteral("50 - 17 = 33")).size() > 0);
}

// N°90: the example grid is an addition table, so its diagonal and the circled numbers of
// the picture (one per row and column) both total 31.
TEST(MiscSecretMethods, Trick90ExampleGridForcesItsDiagonal)
{
    std::vector<std::vector<int>> grid;
    for (const QString& line : linesOf(90, 2))
        if (QRegularExpression(QStringLiteral("^[ \\d]+$")).match(line).hasMatch())
            grid.push_back(numbersIn(line));
    ASSERT_EQ(grid.size(), 4u);
    for (size_t r = 1; r < 4; ++r)
        for (size_t c = 1; c < 4; ++c)
            EXPECT_EQ(grid[r][c] - grid[r][0], grid[0][c] - grid[0][0]);
    EXPECT_EQ(grid[0][0] + grid[1][1] + grid[2][2] + grid[3][3], 31);
    EXPECT_EQ(grid[0][0] + grid[1][3] + grid[2][2] + grid[3][1], 31);   // 7, 11, 4, 9 on the picture
    EXPECT_EQ(linesOf(90, 2).last(), QStringLiteral(" 7 + 10 + 4 + 10 = 31"));
}

namespace {

// The first n digits of pi, "3" then the decimals (a spigot algorithm).
QString piDigits(int n)
{
    QString digits;
    std::vector<int> a(size_t(n * 10 / 3 + 2), 2);
    int nines = 0, predigit = 0;
    for (int j = 0; j < n + 1; ++j) {
        int q = 0;
        for (int i = int(a.size()) - 1; i >= 0; --i) {
            const int x = 10 * a[size_t(i)] + q * (i + 1);
            a[size_t(i)] = x % (2 * i + 1);
            q = x / (2 * i + 1);
        }
        a[0] = q % 10;
        q /= 10;
        if (q == 9) {
            ++nines;
        } else if (q == 10) {
            digits += QString::number(predigit + 1);
            digits += QString(nines, QLatin1Char('0'));
            predigit = 0;
            nines = 0;
        } else {
            if (j > 0)
                digits += QString::number(predigit);
            predigit = q;
            digits += QString(nines, QLatin1Char('9'));
            nines = 0;
        }
    }
    return digits.left(n);
}

} // namespace

// N°107: the table of sounds covers every digit, the digit rows are pi's, and each digit
// stands above a letter of the sentence below that makes its sound.
TEST(MiscSecretMethods, Trick107SentencesCarryTheDigitsOfPi)
{
    const QString pi = piDigits(240);
    ASSERT_TRUE(pi.startsWith(QStringLiteral("31415926535897932384626433832795")));
    std::map<int, QString> sounds;
    static const QRegularExpression entry(QStringLiteral("([A-Z, ]+?) *= (\\d)"));
    for (const QString& line : linesOf(107, 1))
        for (auto it = entry.globalMatch(line); it.hasNext();) {
            const auto match = it.next();
            sounds[match.captured(2).toInt()] = match.captured(1).trimmed().remove(QLatin1Char('-')).trimmed();
        }
    EXPECT_EQ(sounds.size(), 10u);
    const PiRows rows = readPiRows(linesOf(107, 2), 0, pi);
    EXPECT_TRUE(rows.faults.isEmpty()) << rows.faults.join('\n').toStdString();
    EXPECT_EQ(rows.rows, 6);
    // The rule as the magician reads it: a nasal m or n is silent, a doubled letter one sound.
    EXPECT_TRUE(linesOf(107, 1).join(' ').contains(QStringLiteral("ni le m ou le n d'un son nasal : « collante » donne 7 5 1.")));
    auto digits = [](const QString& words) {
        QString read;
        for (const SoundedDigit& sound : soundsOf(words))
            read += QString::number(sound.digit);
        return read;
    };
    EXPECT_EQ(digits(QStringLiteral("bombée collante bonne")), QStringLiteral("9975192"));
    EXPECT_EQ(digits(QStringLiteral("m'ennuient Jacques bouquets gelée")), QStringLiteral("32679765"));
}

// N°108: in the four layouts the start draws, every yellow value is the red one plus 5,
// so the screen shows 400 less 5 per red token.
TEST(MiscSecretMethods, Trick108TotalIs400LessFivePerRedToken)
{
    const std::vector<std::vector<int>> red = {
        {11, 23, 45, 7, 29, 1, 13, 55, 18, 65, 48, 25}, {8, 26, 33, 17, 30, 21, 53, 47, 9, 72, 10, 14},
        {78, 2, 14, 53, 5, 12, 47, 28, 36, 15, 27, 23}, {32, 9, 16, 48, 63, 3, 14, 52, 26, 31, 24, 22}};
    const std::vector<std::vector<int>> yellow = {
        {16, 28, 50, 12, 34, 6, 18, 60, 23, 70, 53, 30}, {13, 31, 38, 22, 35, 26, 58, 52, 14, 77, 15, 19},
        {83, 7, 19, 58, 10, 17, 52, 33, 41, 20, 32, 28}, {37, 14, 21, 53, 68, 8, 19, 57, 31, 36, 29, 27}};
    for (size_t layout = 0; layout < 4; ++layout) {
        int redTotal = 0, yellowTotal = 0;
        for (size_t t = 0; t < 12; ++t) {
            EXPECT_EQ(yellow[layout][t], red[layout][t] + 5);
            redTotal += red[layout][t];
            yellowTotal += yellow[layout][t];
        }
        EXPECT_EQ(redTotal, 340);
        EXPECT_EQ(yellowTotal, 400);
    }
    EXPECT_EQ(numbersIn(lineWith(108, 1, QStringLiteral("400 - 25"))), (std::vector<int>{400, 25, 375, 375}));
    // The effect page announces the total of the tokens its picture shows, the example of
    // secret pages 2 and 3: six tokens left red.
    EXPECT_EQ(numbersIn(lineWith(108, 3, QStringLiteral("400 - 30"))), (std::vector<int>{400, 30, 370, 370}));
    const TrickPages* pages = PageLibrary::program().find(QStringLiteral("misc"), 108);
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(textLinesOf(*pages->find(PageKind::Effect, 1)).contains(QStringLiteral("exemple 370.")));
}

// N°110: the codes decode the page's example from the lists that show it.
TEST(MiscSecretMethods, Trick110CodesDecodeTheBlueHourglass)
{
    std::map<QString, int> code;
    static const QRegularExpression entry(QStringLiteral("([A-Za-zéè]+) = (\\d+)"));
    for (int k : {1, 2})
        for (const QString& line : linesOf(110, k))
            for (auto it = entry.globalMatch(line); it.hasNext();) {
                const auto match = it.next();
                code[match.captured(1).toLower()] = match.captured(2).toInt();
            }
    const std::map<QString, int> expected = {
        {"noir", 1}, {"rouge", 2}, {"vert", 3}, {"bleu", 4}, {"a", 4}, {"b", 32}, {"c", 16},
        {"d", 8}, {"e", 2}, {"f", 1}, {"etoile", 1}, {"carré", 2}, {"grille", 3}, {"ondes", 4},
        {"cercle", 7}, {"croix", 8}, {"sablier", 9}, {"triangle", 0}};
    EXPECT_EQ(code, expected);
    // The page's codes are the trick's: colours, lists behind tabs 2 to 7, symbols.
    using C = misc::CouleurSymbole;
    const std::map<QString, C> colours = {{"noir", C::noir}, {"rouge", C::rouge}, {"vert", C::vert}, {"bleu", C::bleu}};
    for (const auto& [name, colour] : colours)
        EXPECT_EQ(misc::chiffreCouleur(colour), code[name]) << name.toStdString();
    const QString lists = QStringLiteral("abcdef");
    for (int tab = 2; tab <= 7; ++tab)
        EXPECT_EQ(misc::poidsListe(tab), code[QString(lists[tab - 2])]) << tab;
    for (int s = 0; s < 8; ++s) {
        const auto symbol = misc::Symbole(s);
        QString name = misc::nomSymbole(symbol);
        name.replace(QStringLiteral("étoile"), QStringLiteral("etoile"));
        EXPECT_EQ(misc::chiffreSymbole(symbol), code[name]) << name.toStdString();
    }
    // The blue hourglass of the example stands in lists B, C and F of the trick and in no
    // other (not in A, where the page says it is missing), and they add up to its number.
    QString found;
    for (int tab = 2; tab <= 7; ++tab)
        for (const misc::CelluleSymbole& cell : misc::listesSymboles()[std::size_t(tab - 1)])
            if (cell.symbole == misc::Symbole::sablier && cell.couleur == C::bleu)
                found += QChar('A' + tab - 2);
    EXPECT_EQ(found, QStringLiteral("BCF"));
    EXPECT_EQ(code["b"] + code["c"] + code["f"], 10 * code["bleu"] + code["sablier"]);
    EXPECT_TRUE(lineWith(110, 2, QStringLiteral("tableau A ; le sablier bleu n'y")).size() > 0);
}

// N°114: spelling a colour, one token a letter from the next token clockwise, leads from
// any token to the yellow one in one or two spellings, as the page's cases say.
TEST(MiscSecretMethods, Trick114SpellingAlwaysEndsOnYellow)
{
    const QStringList ring = {"VERT", "JAUNE", "ORANGE", "VIOLET", "ROSE", "BLEU", "ROUGE"};
    auto spell = [&](int from) { return int((from + ring[from].size()) % ring.size()); };
    const std::map<QString, QString> firstPass = {{"VERT", "ROSE"}, {"VIOLET", "ORANGE"}, {"BLEU", "ORANGE"},
                                                  {"ROUGE", "ROSE"}, {"ORANGE", "JAUNE"}, {"ROSE", "JAUNE"}};
    for (const auto& [from, to] : firstPass)
        EXPECT_EQ(ring[spell(int(ring.indexOf(from)))], to) << from.toStdString();
    for (int from = 0; from < ring.size(); ++from) {
        int at = from;
        for (int pass = 0; pass < 2 && ring[at] != QLatin1String("JAUNE"); ++pass)
            at = spell(at);
        EXPECT_EQ(ring[at], QStringLiteral("JAUNE")) << ring[from].toStdString();
    }
    EXPECT_TRUE(linesOf(114, 2).join(' ').contains(QStringLiteral("V-E-R-T mène au rose")));
}

// N°127: the outline of the square, for every number the trick accepts, adds up to X + 21
// along every row, column and diagonal, with sixteen different values.
TEST(MiscSecretMethods, Trick127OutlineIsMagicForEveryNumber)
{
    std::vector<QStringList> outline;
    for (const QString& line : linesOf(127, 2))
        if (QRegularExpression(QStringLiteral("^[ \\dX]+$")).match(line).hasMatch())
            outline.push_back(line.simplified().split(QLatin1Char(' ')));
    ASSERT_EQ(outline.size(), 4u);
    for (int x = 34; x <= 100; ++x) {
        int cell[4][4];
        std::set<int> values;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                const QString text = outline[size_t(r)][c];
                cell[r][c] = text == QLatin1String("X") ? x
                           : text.startsWith(QLatin1Char('X')) ? x + text.mid(1).toInt() : text.toInt();
                values.insert(cell[r][c]);
            }
        EXPECT_EQ(values.size(), 16u);
        const auto square = misc::carreMagique(x);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(cell[r][c], int(square[size_t(r)][size_t(c)])) << "row " << r << ", column " << c;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(cell[i][0] + cell[i][1] + cell[i][2] + cell[i][3], x + 21);
            EXPECT_EQ(cell[0][i] + cell[1][i] + cell[2][i] + cell[3][i], x + 21);
        }
        EXPECT_EQ(cell[0][0] + cell[1][1] + cell[2][2] + cell[3][3], x + 21);
        EXPECT_EQ(cell[0][3] + cell[1][2] + cell[2][1] + cell[3][0], x + 21);
    }
}

// N°128: vintages framed one per wine and one per course total 7954; the gag's years are
// such a choice, and the page's counter-example shares a column.
TEST(MiscSecretMethods, Trick128VintagesTotal7954)
{
    const int base[4] = {1980, 1982, 1979, 1972};   // Beaujolais, Loire, Bourgogne, Bordeaux
    const int course[4] = {0, 9, 14, 18};           // entrée, poisson, viande, fromage
    std::vector<int> columns = {0, 1, 2, 3};
    do {
        int total = 0;
        for (int wine = 0; wine < 4; ++wine)
            total += base[wine] + course[columns[size_t(wine)]];
        EXPECT_EQ(total, 7954);
    } while (std::next_permutation(columns.begin(), columns.end()));
    // The gag: 1980 with the starter, 1991 with the fish, 1993 with the meat, 1990 with the cheese.
    EXPECT_EQ(base[0] + course[0], 1980);
    EXPECT_EQ(base[1] + course[1], 1991);
    EXPECT_EQ(base[2] + course[2], 1993);
    EXPECT_EQ(base[3] + course[3], 1990);
    EXPECT_EQ(base[2] + course[3], 1997);   // 1997 and 1990 both go with the cheese
    const QString page = linesOf(128, 1).join(' ');
    for (const char* year : {"Beaujolais 1980", "Loire 1991", "Bourgogne 1993", "Bordeaux 1990", "7954"})
        EXPECT_TRUE(page.contains(QLatin1String(year))) << year;
}

// N°130: the month code, the day code and the corrections of the pages give the weekday of
// every date from 1900 to 2059, and of the worked example.
TEST(MiscSecretMethods, Trick130CodesGiveTheWeekdayOfEveryDate)
{
    std::map<int, int> month = monthCodesIn(linesOf(130, 1));
    ASSERT_EQ(month.size(), 12u);
    ASSERT_FALSE(month.count(0));
    std::map<int, int> dayOfCode = dayCodesIn(linesOf(130, 2));   // code -> Qt day of week
    ASSERT_EQ(dayOfCode.size(), 7u);
    for (QDate date(1900, 1, 1); date <= QDate(2059, 12, 31); date = date.addDays(1)) {
        const int x = date.year() % 100;
        int value = x + x / 4 + date.day() + month[date.month()];
        value += date.year() < 2000 ? -2 : -3;
        if (QDate::isLeapYear(date.year()) && date.month() <= 2)
            value -= 1;
        ASSERT_EQ(dayOfCode[((value % 7) + 7) % 7], date.dayOfWeek()) << date.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(56 + 56 / 4 + 31 + month[3], 107);
    EXPECT_TRUE(lineWith(130, 2, QStringLiteral("70 + 31 + 6 = 107")).size() > 0);
    EXPECT_EQ(QDate(1956, 3, 31).dayOfWeek(), dayOfCode[(107 - 2) % 7]);
}

// N°6: counting five along the row from the left, back at each end, removes N5, N3, N1
// and N2, as the page shows count by count, and leaves N4.
TEST(MiscSecretMethods, Trick6CountOfFiveLeavesTheFourthCard)
{
    std::vector<int> row = {1, 2, 3, 4, 5};
    std::vector<int> removed;
    while (row.size() > 1) {
        int at = 0, step = 1;
        for (int count = 1; count < 5; ++count) {
            if (at + step < 0 || at + step >= int(row.size()))
                step = -step;
            at += step;
        }
        removed.push_back(row[size_t(at)]);
        row.erase(row.begin() + at);
    }
    EXPECT_EQ(removed, (std::vector<int>{5, 3, 1, 2}));
    EXPECT_EQ(row.front(), 4);
    const QString page = linesOf(6, 2).join(' ');
    for (const char* card : {"N5 est retirée", "N3 est retirée", "N1 est retirée", "N2 est retirée"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(card))) << card;
}

// N°7: the rule the pages teach, worked by hand, rebuilds all ninety numbers the trick
// shows, (1) from 90 and (41) 943707 among them.
TEST(MiscSecretMethods, Trick7RuleRebuildsEveryNumber)
{
    const auto number = psychicNumberByHand;
    for (int k = 1; k <= 90; ++k)
        EXPECT_EQ(number(k), misc::nombrePsychique(k)) << k;
    EXPECT_EQ(number(1), QStringLiteral("998752"));
    EXPECT_EQ(number(41), QStringLiteral("943707"));
    EXPECT_TRUE(lineWith(7, 1, QStringLiteral("(41)")).contains(misc::nombrePsychique(41)));
    EXPECT_TRUE(lineWith(7, 2, QStringLiteral("9 4 3 7 0 7")).size() > 0);
    EXPECT_TRUE(lineWith(7, 2, QStringLiteral("(de 90 pour le numéro 1)")).size() > 0);
}

// N°94: the example's suspect is the fourteenth of the trick's list, and the lists the page
// names are exactly those that hold his name.
TEST(MiscSecretMethods, Trick94ExampleSuspectStandsInTheListsThePageNames)
{
    const QString page = linesOf(94, 1).join(' ');
    const QString suspect = misc::personnages94()[13];
    EXPECT_TRUE(page.contains(suspect + QStringLiteral(", le quatorzième nom"))) << suspect.toStdString();
    QStringList lists;
    for (const misc::QuartierCrime& quarter : misc::quartiersCrime())
        if (std::count(quarter.liste.begin(), quarter.liste.end(), 14))
            lists << quarter.titre;
    std::sort(lists.begin(), lists.end());
    EXPECT_EQ(lists, (QStringList{"ATTAQUE DE BANQUE", "KIDNAPPING", "MEURTRE"}));
    EXPECT_TRUE(page.contains(QStringLiteral("MEURTRE, ATTAQUE DE BANQUE et KIDNAPPING")));
}

// N°13: counted from the number after the one thought of up to 25, the count of n ends on
// move 25 - n; the path the pages give stands on n at that move.
TEST(MiscSecretMethods, Trick13PathStopsOnEveryNumberOfTheCard)
{
    std::map<int, int> path = {{10, 15}, {12, 13}, {14, 11}, {16, 9}, {18, 7}, {20, 5}, {22, 3}, {24, 1}};
    for (int n : {1, 3, 5, 7, 9, 11, 13, 15})
        EXPECT_EQ(path[25 - n], n);
    const QString page = linesOf(13, 2).join(' ');
    EXPECT_TRUE(page.contains(QStringLiteral("le 12e va sur 13, le 14e sur 11, le 16e sur 9, le 18e sur 7")));
    EXPECT_TRUE(linesOf(13, 1).join(' ').contains(QStringLiteral("Au dixième, allez sur le 15")));
}

// N°17: the path of the pages turns nine discs green, each move starting on a blue disc
// and clicking the fourth disc clockwise while it is still blue.
TEST(MiscSecretMethods, Trick17PathTurnsNineDiscsGreen)
{
    const QString ring = QStringLiteral("ABCDEFGHIJ");
    std::set<QChar> green;
    static const QRegularExpression move(QStringLiteral("départ de ([A-J]) : ([A-J]), ([A-J]), ([A-J]), ([A-J]), cliquez ([A-J])"));
    std::vector<std::pair<QChar, QChar>> moves = {{'A', 'D'}, {'H', 'A'}};   // told in prose
    for (int k : {1, 2})
        for (const QString& line : linesOf(17, k))
            if (const auto match = move.match(line); match.hasMatch())
                moves.push_back({match.captured(1).front(), match.captured(6).front()});
    ASSERT_EQ(moves.size(), 9u);
    for (const auto& [from, to] : moves) {
        EXPECT_FALSE(green.count(from));
        EXPECT_EQ(ring[(ring.indexOf(from) + 3) % 10], to);
        EXPECT_FALSE(green.count(to));
        green.insert(to);
    }
    EXPECT_EQ(green.size(), 9u);
    EXPECT_FALSE(green.count(QLatin1Char('G')));
}

// N°18: counting on from the secret hour s, placed on the hand's hour h, back one hour a
// number up to h + 12, always stops on s.
TEST(MiscSecretMethods, Trick18CountToTheHandPlusTwelveStopsOnTheSecretHour)
{
    for (int s = 1; s <= 12; ++s)
        for (int h = 1; h <= 12; ++h) {
            int at = h;
            for (int count = s; count < h + 12; ++count)
                at = at == 1 ? 12 : at - 1;
            EXPECT_EQ(at, s) << s << " on " << h;
        }
    EXPECT_TRUE(linesOf(18, 2).join(' ').contains(QStringLiteral("16 sur 9 et 17 sur 8")));
}

// N°73: the code's value and the rule ADSM give the number the trick prints for it.
TEST(MiscSecretMethods, Trick73ExampleFollowsTheTricksCode)
{
    static const QRegularExpression value(QStringLiteral("A = (\\d+), B = (\\d+) et C = (\\d+)"));
    const auto match = value.match(lineWith(73, 1, QStringLiteral("A = 30")));
    ASSERT_TRUE(match.hasMatch());
    EXPECT_EQ(misc::nombre73(match.captured(2).toInt() + 3), QStringLiteral("786112"));   // B3
    EXPECT_TRUE(lineWith(73, 1, QStringLiteral("786112")).contains(QStringLiteral("B3")));
    EXPECT_TRUE(lineWith(73, 2, QStringLiteral("Le nombre est")).contains(misc::nombre73(43)));
    EXPECT_EQ(numbersIn(lineWith(73, 2, QStringLiteral("A : "))), (std::vector<int>{4, 3, 7}));
    EXPECT_EQ(numbersIn(lineWith(73, 2, QStringLiteral("D : "))), (std::vector<int>{43, 2, 86}));
    EXPECT_EQ(numbersIn(lineWith(73, 2, QStringLiteral("M : "))), (std::vector<int>{4, 3, 12}));
}
