// Magicians perform from the worked examples: every equality a page prints must hold, and
// the puzzles of number trick N°38 must have exactly the solutions its pages count.
#include "app/pages/pagelibrary.h"
#include "cards/tours/tour70.h"
#include "support/pageshape.h"
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <set>

using namespace app::pages;

namespace {

// Whole-number arithmetic as the pages write it: × and / before + and -, parentheses.
class Expression {
public:
    explicit Expression(const QString& text) : text_(QString(text).remove(QLatin1Char(' '))) {}

    std::optional<double> value()
    {
        const std::optional<double> v = sum();
        return pos_ == text_.size() ? v : std::nullopt;
    }

private:
    static bool isTimes(QChar c) { return c == QChar(0x00D7); }
    std::optional<double> sum()
    {
        std::optional<double> v = product();
        while (v && pos_ < text_.size() && (text_[pos_] == QLatin1Char('+') || text_[pos_] == QLatin1Char('-'))) {
            const QChar op = text_[pos_++];
            const std::optional<double> rhs = product();
            if (!rhs)
                return std::nullopt;
            *v += op == QLatin1Char('+') ? *rhs : -*rhs;
        }
        return v;
    }
    std::optional<double> product()
    {
        std::optional<double> v = factor();
        while (v && pos_ < text_.size() && (isTimes(text_[pos_]) || text_[pos_] == QLatin1Char('/'))) {
            const QChar op = text_[pos_++];
            const std::optional<double> rhs = factor();
            if (!rhs || (op == QLatin1Char('/') && *rhs == 0))
                return std::nullopt;
            *v = isTimes(op) ? *v * *rhs : *v / *rhs;
        }
        return v;
    }
    std::optional<double> factor()
    {
        if (pos_ < text_.size() && text_[pos_] == QLatin1Char('(')) {
            ++pos_;
            const std::optional<double> v = sum();
            if (!v || pos_ >= text_.size() || text_[pos_] != QLatin1Char(')'))
                return std::nullopt;
            ++pos_;
            return v;
        }
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_].isDigit())
            ++pos_;
        if (pos_ == start)
            return std::nullopt;
        return text_.mid(start, pos_ - start).toDouble();
    }

    QString text_;
    qsizetype pos_ = 0;
};

std::optional<double> evaluate(const QString& text) { return Expression(text).value(); }

// "a op b ... = c" or "a op b ........ c", possibly chained; an expression that continues a
// previous line (it starts after an operator) is left out.
const QRegularExpression& equality()
{
    static const QString number = QStringLiteral("\\(?\\d+\\)?");
    static const QString expression = number + QStringLiteral("(?: [×+\\-/] ") + number + QStringLiteral(")+");
    static const QString equals = QStringLiteral(" *(?:\\.{2,} *=?|=) *");
    static const QRegularExpression re(QStringLiteral("(?<![\\d,.+\\-×/] )(?<![\\d,.])(") + expression +
                                       QStringLiteral("(?:") + equals + QStringLiteral("(?:") + expression +
                                       QStringLiteral("|\\d+))+)(?![\\d,])"));
    return re;
}

// Every way to write 100 with the digits in the given order, each sign from the given set
// or nothing (which joins two digits into one number).
std::set<QString> waysToHundred(const QString& digits, const QStringList& signs, bool joins)
{
    std::set<QString> found;
    QStringList between = signs;
    if (joins)
        between << QString();
    const int gaps = static_cast<int>(digits.size()) - 1;
    std::vector<int> choice(static_cast<size_t>(gaps), 0);
    while (true) {
        QString text = digits.left(1);
        for (int g = 0; g < gaps; ++g) {
            const QString& sign = between[choice[static_cast<size_t>(g)]];
            text += sign.isEmpty() ? QString() : QStringLiteral(" %1 ").arg(sign);
            text += digits[g + 1];
        }
        if (evaluate(text) == 100.0)
            found.insert(text);
        int g = gaps - 1;
        while (g >= 0 && ++choice[static_cast<size_t>(g)] == between.size())
            choice[static_cast<size_t>(g--)] = 0;
        if (g < 0)
            break;
    }
    return found;
}

const PageLibrary& library() { return PageLibrary::program(); }

QStringList secretLines(int trick, int page)
{
    const TrickPages* pages = library().find(QStringLiteral("numbers"), trick);
    if (!pages || !pages->find(PageKind::Secret, page))
        return {};
    return testsupport::linesOf(*pages->find(PageKind::Secret, page));
}

// The solutions a page lists: its indented lines "     … = 100.", without "= 100." and
// the parentheses that only restate precedence.
std::set<QString> listedSolutions(const QStringList& lines)
{
    static const QRegularExpression solution(QStringLiteral("^ {5}(.*) = 100\\.$"));
    std::set<QString> listed;
    for (const QString& line : lines) {
        const auto m = solution.match(line);
        if (m.hasMatch())
            listed.insert(m.captured(1));
    }
    return listed;
}

} // namespace

TEST(PageArithmetic, TheEvaluatorReadsThePagesNotation)
{
    EXPECT_EQ(evaluate(QStringLiteral("1 + (2 × 3) + (4 × 5) - 6 + 7 + (8 × 9)")), 100.0);
    EXPECT_EQ(evaluate(QStringLiteral("731731 / 13")), 56287.0);
    EXPECT_EQ(evaluate(QStringLiteral("8 × 9 + 1")), 73.0);
    EXPECT_EQ(evaluate(QStringLiteral("400 - 2 × 4 - 3 × 6")), 374.0);
    EXPECT_TRUE(equality().match(QStringLiteral("et trois jetons rouges : 400 - 2 × 4 - 3 × 6 = 374.")).hasMatch());
    EXPECT_FALSE(evaluate(QStringLiteral("8 ×")).has_value());
    EXPECT_FALSE(evaluate(QStringLiteral("4 / 0")).has_value());
}

TEST(PageArithmetic, EveryWorkedEqualityOnEveryPageHolds)
{
    static const QRegularExpression equals(QStringLiteral(" *(?:\\.{2,} *=?|=) *"));
    int checked = 0;
    for (const QString& window : library().windows())
        for (const TrickPages* trick : library().tricks(window))
            for (const Page& page : trick->pages)
                for (const QString& line : testsupport::linesOf(page)) {
                    // N°44 counts a number's digits down by 2, from ten below zero: its
                    // "0 - 2 = 8" is a step of that count (checked with the trick's method).
                    if (window == QLatin1String("misc") && trick->trick == 44
                        && line.trimmed() == QLatin1String("0 - 2 = 8"))
                        continue;
                    auto matches = equality().globalMatch(line);
                    while (matches.hasNext()) {
                        const QStringList sides = matches.next().captured(1).split(equals);
                        const std::optional<double> first = evaluate(sides.front());
                        ++checked;
                        for (const QString& side : sides)
                            EXPECT_EQ(evaluate(side), first)
                                << window.toStdString() << " N°" << trick->trick << ": " << line.toStdString();
                    }
                }
    EXPECT_GT(checked, 150);
}

TEST(Trick38Puzzles, SolutionAUsesEveryDigitOnceAndMakesAHundred)
{
    static const QRegularExpression answerA(QStringLiteral("^A\\) (.*) = 100\\.$"));
    const QStringList lines = secretLines(38, 1);
    const auto line = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return answerA.match(l).hasMatch(); });
    ASSERT_NE(line, lines.end());
    const QString expression = answerA.match(*line).captured(1);
    EXPECT_EQ(evaluate(expression), 100.0);
    QString digits = expression;
    digits.remove(QRegularExpression(QStringLiteral("\\D")));
    std::sort(digits.begin(), digits.end());
    EXPECT_EQ(digits, QStringLiteral("0123456789"));
}

TEST(Trick38Puzzles, EachPuzzleListsTheSolutionsItCounts)
{
    const QStringList signs = {QStringLiteral("+"), QStringLiteral("-")};
    const std::set<QString> b = waysToHundred(QStringLiteral("123456789"), signs, true);
    const std::set<QString> c = waysToHundred(QStringLiteral("987654321"), signs, true);
    const std::set<QString> d = waysToHundred(QStringLiteral("123456789"), signs + QStringList{QStringLiteral("×")}, false);

    const QStringList page1 = secretLines(38, 1);
    const QStringList page2 = secretLines(38, 2);
    const QStringList page3 = secretLines(38, 3);
    EXPECT_TRUE(page1.contains(QStringLiteral("B) Ce problème a %1 solutions.").arg(b.size())));
    EXPECT_TRUE(page2.contains(QStringLiteral("C) Ce problème a %1 solutions.").arg(c.size())));
    // D's count holds only without joining digits, which the page says.
    EXPECT_TRUE(page3.join(QLatin1Char(' ')).contains(
        QStringLiteral("signes +, - et ×, sans accoler les chiffres, ce problème a %1 solutions.").arg(d.size())));
    EXPECT_EQ(d.size(), 14u);
    EXPECT_EQ(waysToHundred(QStringLiteral("123456789"), signs + QStringList{QStringLiteral("×")}, true).size(), 78u);

    // B on page 1 and C over pages 2 and 3, in full; two of D's after the C list on page 3.
    EXPECT_EQ(listedSolutions(page1), b);
    const qsizetype dStart = page3.indexOf(QRegularExpression(QStringLiteral("D\\).*")));
    ASSERT_GT(dStart, 0);
    std::set<QString> listedC = listedSolutions(page2);
    listedC.merge(listedSolutions(page3.mid(0, dStart)));
    EXPECT_EQ(listedC, c);
    std::set<QString> listedD;
    for (QString solution : listedSolutions(page3.mid(dStart)))
        listedD.insert(solution.remove(QLatin1Char('(')).remove(QLatin1Char(')')));
    EXPECT_EQ(listedD.size(), 2u);
    for (const QString& solution : listedD)
        EXPECT_TRUE(d.count(solution)) << solution.toStdString();
}

// N°66's aside on tricks built on a calculation: any number from 1 to 10, doubled, plus 10,
// halved, less the number, halved again, plus 13, gives the 15,5 the page announces.
TEST(PageArithmetic, Trick66AsideGivesFifteenAndAHalfForEveryNumber)
{
    const Page* page = library().find(QStringLiteral("cards"), 66)->find(PageKind::Secret, 3);
    ASSERT_NE(page, nullptr);
    const QString text = testsupport::linesOf(*page).join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("pense à un nombre de 1 à 10")));
    EXPECT_TRUE(text.contains(QStringLiteral("le résultat est toujours 15,5")));
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(((2.0 * n + 10) / 2 - n) / 2 + 13, 15.5) << n;
}

// N°41: the spectator cuts to the right three times, so the leftmost packet A is the bottom
// of the deck and the rightmost, D, its top, with the four aces; then each packet in turn,
// A to D, passes three cards from its top to its bottom and deals one from its top onto
// each of the others, in the order the boxes name. Every packet then has an ace on top,
// whatever the sizes of the cut, and only when the aces start on D.
TEST(PageArithmetic, Trick41CutToTheRightPutsAnAceOnEveryPacket)
{
    using Packet = std::deque<int>;   // top first; the aces are cards 0 to 3
    auto deal = [](std::array<Packet, 4> packets) {
        for (int p = 0; p < 4; ++p) {
            Packet& own = packets[std::size_t(p)];
            for (int i = 0; i < 3; ++i) {
                own.push_back(own.front());
                own.pop_front();
            }
            for (int k = 1; k <= 3; ++k) {
                packets[std::size_t((p + k) % 4)].push_front(own.front());
                own.pop_front();
            }
        }
        return packets;
    };
    // The cut: how many cards each of A, B, C and D holds.
    const std::array<int, 4> cuts[] = {{13, 13, 13, 13}, {12, 14, 11, 15}, {16, 10, 14, 12}, {7, 20, 20, 5},
                                       {4, 4, 4, 40}};
    for (const auto& sizes : cuts) {
        for (int acesOn = 0; acesOn < 4; ++acesOn) {
            SCOPED_TRACE(testing::Message() << sizes[0] << "/" << sizes[1] << "/" << sizes[2] << "/" << sizes[3]
                                            << ", aces on packet " << char('A' + acesOn));
            // The deck from its top: the aces first, then the other cards; the packet holding
            // the aces takes the top of the deck.
            std::array<Packet, 4> packets;
            int next = 4;
            for (int p = 0; p < 4; ++p)
                for (int i = 0; i < sizes[std::size_t(p)]; ++i)
                    packets[std::size_t(p)].push_back(p == acesOn && i < 4 ? i : next++);
            const std::array<Packet, 4> dealt = deal(packets);
            std::set<int> tops;
            for (const Packet& packet : dealt)
                tops.insert(packet.front());
            EXPECT_EQ(tops == (std::set<int>{0, 1, 2, 3}), acesOn == 3);
        }
    }
}

// N°70: the spectator counts the face-down cards left to right and top to bottom up to four
// times his card's value plus its suit's, going round past 40; he must stop on his own card,
// whichever of the forty it is. The suits' values are read from the page, which the panel
// beside the cards repeats.
TEST(PageArithmetic, Trick70CountStopsOnTheThoughtCardForEveryCard)
{
    const Page* page = library().find(QStringLiteral("cards"), 70)->find(PageKind::Secret, 1);
    ASSERT_NE(page, nullptr);
    const QString text = testsupport::linesOf(*page).join(QLatin1Char(' '));
    const QRegularExpression suits(QStringLiteral("pique (\\d+), cœur (\\d+), trèfle (\\d+), carreau (\\d+)"));
    const QRegularExpressionMatch values = suits.match(text);
    ASSERT_TRUE(values.hasMatch()) << text.toStdString();
    const std::map<QChar, int> suitValue = {{u's', values.captured(1).toInt()}, {u'h', values.captured(2).toInt()},
                                            {u'c', values.captured(3).toInt()}, {u'd', values.captured(4).toInt()}};

    std::vector<cards::CardPlace> reading = cards::faceDownRows70();
    std::stable_sort(reading.begin(), reading.end(), [](const cards::CardPlace& a, const cards::CardPlace& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    ASSERT_EQ(reading.size(), 40u);
    for (std::size_t i = 0; i < reading.size(); ++i) {
        const QString name = QString::fromLatin1(reading[i].card);   // "card5d", "cardas", "card10h"
        const QString rank = name.mid(4, name.size() - 5);
        const int value = rank == QLatin1String("a") ? 1 : rank.toInt();
        const int count = 4 * value + suitValue.at(name.back());
        EXPECT_EQ((count - 1) % 40 + 1, int(i) + 1) << name.toStdString() << " counts to " << count;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("5 × 4 = 20 et 20 + %1 = 29").arg(suitValue.at(u'd'))));
}
