// The number tables behind the grid tricks: forced totals over every legal choice, and
// N°63's calendar checked against the real calendar.
#include "misc/tours/tour69.h"
#include "misc/tours/tour63.h"
#include "misc/tours/tour50.h"
#include "misc/numbergrids.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

using namespace misc;

namespace {

// Every way of taking one cell per row and column of an n x n table: the column taken in
// each row.
template <std::size_t N> std::vector<std::array<int, N>> choixUnParLigneEtColonne()
{
    // The loop needs ascending order to start from: next_permutation goes on to the next larger
    // arrangement and returns false after the last, so any other start would miss the earlier
    // ones. The do/while keeps the starting order too, which gives 24 choices for N = 4 and 120
    // for N = 5.
    std::array<int, N> colonnes{};
    std::iota(colonnes.begin(), colonnes.end(), 1);
    std::vector<std::array<int, N>> tous;
    do
        tous.push_back(colonnes);
    while (std::next_permutation(colonnes.begin(), colonnes.end()));
    return tous;
}

// The distinct totals over every choice of one cell per row and column. A set of one element means
// the total is forced; a second element would show two choices that disagree.
template <std::size_t N>
std::set<int> totaux(std::span<const int> lignes, std::span<const int> colonnes)
{
    std::set<int> sommes;
    for (const auto& choix : choixUnParLigneEtColonne<N>()) {
        int somme = 0;
        // Cells count from 1: r is shifted here, while choix[r] already runs from 1 to N.
        for (std::size_t r = 0; r < N; ++r)
            somme += additionCell(lignes, colonnes, {int(r) + 1, choix[r]});
        sommes.insert(somme);
    }
    return sommes;
}

} // namespace

// The window tests search for printed numbers by their exact text, so they rely on these blanks
// through numberText.
TEST(NumberPrint, BlankForTheSignAndATrailingBlank)
{
    EXPECT_EQ(numberText(5), QStringLiteral(" 5 "));
    EXPECT_EQ(numberText(0), QStringLiteral(" 0 "));
    EXPECT_EQ(numberText(1998), QStringLiteral(" 1998 "));
    EXPECT_EQ(numberText(-7), QStringLiteral("-7 "));
}

// Cells are 80 apart, with columns starting at x = 80 and rows at y = 50, and Cell is given as
// row, then column. So (161, 51) is the first point inside row 1, column 2, and (399, 369) the
// last inside row 4, column 4.
TEST(Grid4x4, ACellHoldsOnlyThePointsStrictlyInsideIt)
{
    const CellGrid& g = grid4x4();
    EXPECT_EQ(g.cellAt(161, 51), (Cell{1, 2}));
    EXPECT_EQ(g.cellAt(399, 369), (Cell{4, 4}));
    // Points on the outer and inner lines, then two lying one pixel outside the grid, at x = 79
    // and y = 371.
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{
             {160, 100}, {80, 100}, {400, 100}, {120, 50}, {120, 370}, {120, 130}, {79, 100}, {120, 371}})
        EXPECT_FALSE(g.cellAt(x, y)) << x << ", " << y;
}

// Any addends at all: the total of one cell per row and column is the sum of the addends.
// N°4 is the table of 0, 4, 8, 12 by 1, 2, 3, 4 (the numbers 1 to 16) and gives 34; N°5
// and N°90 draw their addends from 0 to 10 and 0 to 8.
TEST(AdditionTables, EveryChoiceOfOnePerRowAndColumnGivesTheSumOfTheAddends)
{
    // Each pair holds the row addends, then the column addends. The first gives 24 + 10 = 34, the
    // third 20 + 15 = 35.
    const std::array<std::pair<std::array<int, 4>, std::array<int, 4>>, 4> tables{{
        {{0, 4, 8, 12}, {1, 2, 3, 4}},
        {{10, 10, 10, 10}, {0, 0, 0, 0}},
        {{3, 0, 7, 10}, {9, 1, 0, 5}},
        {{8, 2, 0, 8}, {0, 6, 8, 1}},
    }};
    // Comparing with a one-element set checks two things at once: all 24 choices agree, and they
    // agree with forcedTotal.
    for (const auto& [lignes, colonnes] : tables)
        EXPECT_EQ(totaux<4>(lignes, colonnes), (std::set<int>{forcedTotal(lignes, colonnes)}));
    EXPECT_EQ(forcedTotal(tables[0].first, tables[0].second), 34);
}

TEST(Trick69, AllFiftyOneTablesForceNinetyFive)
{
    // Both start outside the range expected below, 3 to 53, so the first cell read replaces them.
    int plusPetit = 1000;
    int plusGrand = 0;
    for (int s = 1; s <= 17; ++s)
        for (int a = 1; a <= 3; ++a) {
            const Addendes69 t = disposition69(s, a);
            EXPECT_EQ(totaux<5>(t.lignes, t.colonnes), (std::set<int>{95})) << "set " << s << ", arrangement " << a;
            for (int r = 1; r <= 5; ++r)
                for (int c = 1; c <= 5; ++c) {
                    plusPetit = std::min(plusPetit, additionCell(t.lignes, t.colonnes, {r, c}));
                    plusGrand = std::max(plusGrand, additionCell(t.lignes, t.colonnes, {r, c}));
                }
        }
    EXPECT_EQ(plusPetit, 3);
    EXPECT_EQ(plusGrand, 53);
    const Addendes69 premier = disposition69(1, 1);
    std::array<int, 5> ligne1{};
    for (int c = 1; c <= 5; ++c)
        ligne1[std::size_t(c - 1)] = additionCell(premier.lignes, premier.colonnes, {1, c});
    EXPECT_EQ(ligne1, (std::array<int, 5>{25, 23, 28, 21, 26}));
}

// The forced total can't see the order of the addends: in both arrangements the columns add up to
// 38 and the rows to 57, which makes 95 either way. Only a direct comparison catches a wrong
// order.
TEST(Trick69, ArrangementsTakeTheAddendsInTheirOrder)
{
    const Addendes69 deux = disposition69(1, 2);
    EXPECT_EQ(deux.colonnes, (std::array<int, 5>{9, 4, 11, 6, 8}));
    EXPECT_EQ(deux.lignes, (std::array<int, 5>{3, 20, 12, 5, 17}));
    const Addendes69 trois = disposition69(1, 3);
    EXPECT_EQ(trois.colonnes, (std::array<int, 5>{9, 11, 4, 8, 6}));
    EXPECT_EQ(trois.lignes, (std::array<int, 5>{17, 5, 12, 20, 3}));
}

namespace {

// The first day of the month a label names: "Décembre 1998" gives 1 December 1998. A label that
// isn't two words or has an unknown month gives a null date; a year that isn't a number becomes 0,
// which QDate also holds invalid.
QDate moisDe(const QString& etiquette)
{
    static const QStringList noms = {
        QStringLiteral("Janvier"), QStringLiteral("Février"), QStringLiteral("Mars"), QStringLiteral("Avril"),
        QStringLiteral("Mai"), QStringLiteral("Juin"), QStringLiteral("Juillet"), QStringLiteral("Août"),
        QStringLiteral("Septembre"), QStringLiteral("Octobre"), QStringLiteral("Novembre"), QStringLiteral("Décembre")};
    const QStringList parts = etiquette.split(QLatin1Char(' '));
    if (parts.size() != 2 || !noms.contains(parts[0]))
        return {};
    return QDate(parts[1].toInt(), int(noms.indexOf(parts[0])) + 1, 1);
}

} // namespace

TEST(Trick63, EveryLabelNamesARealMonthOfItsLayout)
{
    const std::array<int, 5> comptes{14, 12, 13, 9, 13};
    for (std::size_t j = 0; j < mois63().size(); ++j) {
        const Mois63& m = mois63()[j];
        EXPECT_EQ(m.etiquettes.size(), comptes[j]);
        // A set drops duplicates, so equal sizes mean that no label appears twice in its layout.
        EXPECT_EQ(QSet<QString>(m.etiquettes.begin(), m.etiquettes.end()).size(), m.etiquettes.size());
        for (const QString& etiquette : m.etiquettes) {
            const QDate premier = moisDe(etiquette);
            // Stops here because an invalid date has 0 as its day of the week, which the next
            // check would take for a Sunday.
            ASSERT_TRUE(premier.isValid()) << etiquette.toStdString();
            // Qt counts Monday as 1 to Sunday as 7; the remainder turns Sunday into 0, the
            // numbering of premierJour. December 1998 began on a Tuesday, so its layout needs 2.
            EXPECT_EQ(premier.dayOfWeek() % 7, m.premierJour) << etiquette.toStdString();
            EXPECT_EQ(premier.daysInMonth(), m.jours) << etiquette.toStdString();
        }
    }
    // The secret pages' example month stands in its layout.
    EXPECT_TRUE(mois63()[2].etiquettes.contains(QStringLiteral("Décembre 1998")));
}

TEST(Trick63, WeekLinesPutEachDateUnderItsWeekday)
{
    // The sum of the dates in each layout's Wednesday column. With a Tuesday start and 31 days,
    // that is 2 + 9 + 16 + 23 + 30 = 80.
    const std::array<int, 5> mercredis{85, 80, 80, 75, 75};
    const std::array<std::size_t, 5> longueurDerniere{26, 26, 28, 27, 27};
    for (std::size_t j = 0; j < mois63().size(); ++j) {
        const Mois63& m = mois63()[j];
        // What each line should read, built from the weekday of the 1st and the length.
        std::array<QString, 5> attendu;
        for (int jour = 1; jour <= m.jours; ++jour) {
            // Slots count from the Sunday of the first week. With premierJour 2, the 6th has slot
            // 7, hence the second line and weekday 0. The month must fit in five weeks:
            // premierJour + jours may not exceed 35.
            const int place = m.premierJour + jour - 1;
            QString& ligne = attendu[std::size_t(place / 7)];
            const int d = place % 7;
            // Each date takes two characters starting at 4 * d, so a Wednesday (d = 3) stands at
            // 12 and 13, where mid(12, 2) reads it below.
            ligne = ligne.leftJustified(4 * d, QLatin1Char(' ')) + QString::number(jour).rightJustified(2);
        }
        int totalMercredis = 0;
        for (std::size_t w = 0; w < 5; ++w) {
            const QString ligne = QString::fromLatin1(m.semaines[w]);
            // The trimmed comparison finds wrong or extra dates; the next one, on the untrimmed
            // start, finds dates that stand under the wrong weekday.
            EXPECT_EQ(ligne.trimmed(), attendu[w].trimmed()) << "layout " << j + 1 << ", week " << w + 1;
            EXPECT_EQ(ligne.left(attendu[w].size()), attendu[w]) << "layout " << j + 1 << ", week " << w + 1;
            EXPECT_LE(ligne.size(), 28);
            // A week without a Wednesday reads as blanks, which toInt turns into 0.
            totalMercredis += ligne.mid(12, 2).trimmed().toInt();
        }
        EXPECT_EQ(QString::fromLatin1(m.semaines[4]).size(), longueurDerniere[j]);
        EXPECT_EQ(totalMercredis, mercredis[j]) << "layout " << j + 1;
    }
}

TEST(HeaderHats, TheColourStepCyclesThroughFiveColoursAndWraps)
{
    QString etape = QStringLiteral("0");
    const std::array<QColor, 6> attendu{QColor(0, 255, 0),   QColor(20, 20, 255), QColor(255, 0, 0),
                                        QColor(255, 255, 0), QColor(0, 0, 0),     QColor(0, 255, 0)};
    // Each call moves etape on, so the order matters: six calls from "0" run through steps 1 to 5
    // and come back to 1, with green both first and last.
    for (const QColor& couleur : attendu)
        EXPECT_EQ(couleurSuivante(etape), couleur);
    EXPECT_EQ(etape, QStringLiteral("1"));
    etape = QStringLiteral("5");
    EXPECT_EQ(couleurSuivante(etape), QColor(0, 255, 0));
    EXPECT_EQ(etape, QStringLiteral("1"));
}
