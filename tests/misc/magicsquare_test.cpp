// The magic square of N°127: every line adds up to the spectator's number plus 21, and the
// sixteen steps print each cell once.
#include "misc/tours/tour127.h"
#include <gtest/gtest.h>
#include <set>

namespace {

// The parameter is the spectator's number, a double because numbers such as 50.5 are played too.
class MagicSquare : public ::testing::TestWithParam<double> {};

TEST_P(MagicSquare, RowsColumnsAndDiagonalsAddUpToXPlus21WithSixteenDifferentValues)
{
    const double x = GetParam();
    const auto carre = misc::carreMagique(x);
    const double somme = x + 21;
    double diagonale = 0, antidiagonale = 0;
    // Equal values merge in the set, so a size of 16 proves that no number appears twice.
    std::set<double> valeurs;
    for (int i = 0; i < 4; ++i) {
        double rangee = 0, colonne = 0;
        for (int j = 0; j < 4; ++j) {
            rangee += carre[i][j];
            // Swapping the indices lets one pass add up row i and column i together.
            colonne += carre[j][i];
            valeurs.insert(carre[i][j]);
        }
        EXPECT_DOUBLE_EQ(rangee, somme) << "row " << i + 1;
        EXPECT_DOUBLE_EQ(colonne, somme) << "column " << i + 1;
        diagonale += carre[i][i];
        // The other diagonal runs from the top right corner, (0, 3), down to (3, 0).
        antidiagonale += carre[i][3 - i];
    }
    EXPECT_DOUBLE_EQ(diagonale, somme);
    EXPECT_DOUBLE_EQ(antidiagonale, somme);
    EXPECT_EQ(valeurs.size(), 16u);
}

// For 34 every line must make 55, and for 50.5 it must make 71.5, which shows that halves carry
// through.
INSTANTIATE_TEST_SUITE_P(AcceptedNumbers, MagicSquare, ::testing::Values(34.0, 50.0, 99.0, 100.0, 50.5));

TEST(MagicSquareSteps, TheSixteenStepsFillEveryCellOnce)
{
    // A cell visited twice merges with its first visit, so 16 distinct pairs mean the whole square
    // is covered.
    std::set<std::pair<int, int>> cases;
    for (const misc::CaseDuCarre& c : misc::ordreDuCarre())
        cases.insert({c.rangee, c.colonne});
    EXPECT_EQ(cases.size(), 16u);
    EXPECT_EQ(misc::ordreDuCarre().front().rangee, 2) << "the spectator's number comes first";
    EXPECT_EQ(misc::ordreDuCarre().front().colonne, 1);
}

TEST(MagicSquareSteps, TheTypedNumberPrintsAsTypedAndTheOthersAsNumbers)
{
    const auto& ordre = misc::ordreDuCarre();
    // The first step returns the typed text untouched, comma or leading blank included. The others
    // are formatted from the value, with a leading blank and a decimal comma: 50.5 + 3 gives "
    // 53,5".
    EXPECT_EQ(misc::texteDeLaCase(ordre[0], QStringLiteral("50,5"), 50.5), QStringLiteral("50,5"));
    EXPECT_EQ(misc::texteDeLaCase(ordre[5], QStringLiteral("50,5"), 50.5), QStringLiteral(" 53,5")) << "X + 3";
    EXPECT_EQ(misc::texteDeLaCase(ordre[5], QStringLiteral("99"), 99), QStringLiteral(" 102"));
    EXPECT_EQ(misc::texteDeLaCase(ordre[1], QStringLiteral("99"), 99), QStringLiteral(" 5"));
    EXPECT_EQ(misc::texteDeLaCase(ordre[0], QStringLiteral(" 34"), 34), QStringLiteral(" 34"));
}

} // namespace
