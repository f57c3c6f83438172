// The dice tricks' secret pages worked through for every throw the effect allows: the
// reading the magician does gives back every die, and the forced totals are forced.
#include "app/pages/pagelibrary.h"
#include "support/pageshape.h"
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <array>

using namespace app::pages;

namespace {

QString pagesText(int trick, PageKind kind)
{
    const TrickPages* pages = PageLibrary::program().find(QStringLiteral("dice"), trick);
    QStringList lines;
    for (int k = 1; pages && k <= pages->countOf(kind); ++k)
        lines << testsupport::textLinesOf(*pages->find(kind, k));
    return lines.join(QLatin1Char(' ')).simplified();
}

// The number the page tells the magician to take away: "Retranchez 25 du total".
int subtracted(int trick)
{
    static const QRegularExpression rule(QStringLiteral("Retranchez (\\d+) du"));
    return rule.match(pagesText(trick, PageKind::Secret)).captured(1).toInt();
}

} // namespace

// N°26: one die doubled, plus 5, times 5, plus the other; N°111: the first die doubled,
// plus 5, times 5, plus 10, plus the second, times 10, plus the third. Less the page's
// number, the digits are the dice, for every throw.
TEST(DiceMethods, EveryThrowReadsBackFromTheAnnouncedTotal)
{
    EXPECT_EQ(subtracted(26), 25);
    for (int first = 1; first <= 6; ++first)
        for (int second = 1; second <= 6; ++second) {
            const int left = (first * 2 + 5) * 5 + second - subtracted(26);
            EXPECT_EQ(left / 10, first);
            EXPECT_EQ(left % 10, second);
        }
    EXPECT_EQ(subtracted(111), 350);
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2)
            for (int d3 = 1; d3 <= 6; ++d3) {
                const int left = (((d1 * 2 + 5) * 5 + 10) + d2) * 10 + d3 - subtracted(111);
                EXPECT_EQ(left, 100 * d1 + 10 * d2 + d3);
            }
    EXPECT_TRUE(pagesText(26, PageKind::Effect).contains(QStringLiteral("il double les points de l'un des dés ; - il ajoute 5 au résultat ; - il multiplie le tout par 5 ; - il ajoute les points de l'autre dé")));
}

// N°79: every column of the six numbers holds each value 1 to 6 once, whatever order
// each spectator's die gives them in: the total is the prediction.
TEST(DiceMethods, EveryOrderOfTheSixThrowsMakesThePrediction)
{
    const QString text = pagesText(79, PageKind::Secret);
    EXPECT_TRUE(text.contains(QStringLiteral("La prédiction est 2331")));
    std::array<int, 6> order = {1, 2, 3, 4, 5, 6};
    int orders = 0;
    do {
        // The blue die in this order, the yellow one reversed, the green one turned by one.
        int total = 0;
        for (int row = 0; row < 6; ++row)
            total += 100 * order[size_t(row)] + 10 * order[size_t(5 - row)] + order[size_t((row + 1) % 6)];
        ASSERT_EQ(total, 2331);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 720);
    EXPECT_EQ(626 + 143 + 562 + 235 + 451 + 314, 2331) << "the example of page 2";
}

// N°106: the pairs the page gives are a die's opposite faces, each face once and each pair
// making 7, which gives every hidden face and the 21 of a stack of three.
TEST(DiceMethods, HiddenFacesAreSevenLessTheVisibleOnes)
{
    const QString text = pagesText(106, PageKind::Secret);
    EXPECT_TRUE(text.contains(QStringLiteral("1 et 6, 2 et 5, 3 et 4")));
    EXPECT_TRUE(text.contains(QStringLiteral("le total est toujours 21")));
    // The pairs of the page are the opposite faces of a die: together all six faces, once.
    static const QRegularExpression pair(QStringLiteral("(\\d) et (\\d)"));
    std::array<int, 7> faces{};
    for (auto it = pair.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        EXPECT_EQ(match.captured(1).toInt() + match.captured(2).toInt(), 7);
        ++faces[size_t(match.captured(1).toInt())];
        ++faces[size_t(match.captured(2).toInt())];
    }
    EXPECT_EQ(std::count(faces.begin() + 1, faces.end(), 1), 6);
}
