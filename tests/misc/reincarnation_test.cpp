// N°40's placements: whatever placement is drawn, every city is on the ring once and the
// count of a multiple of 9 from the red medallion ends on the prediction.
#include "misc/tours/tour40.h"
#include <gtest/gtest.h>
#include <QStringList>
#include <set>

namespace {

TEST(Reincarnation, EveryPlacementHoldsTheNineCitiesOnceAndPredictsAnotherCity)
{
    const std::set<QString> villes(misc::villesTirees().begin(), misc::villesTirees().end());
    ASSERT_EQ(villes.size(), 9u);
    const QStringList predictions = {"PARIS", "DELHI", "PEKIN", "MILAN", "TOKYO", "LONDRES", "BERLIN", "ROME", "NEW-YORK"};
    for (int p = 1; p <= 9; ++p) {
        const misc::Placement& placement = misc::villesDuPlacement(p);
        EXPECT_EQ(std::set<QString>(placement.begin(), placement.end()), villes) << "placement " << p;
        EXPECT_EQ(placement[8], predictions[p - 1]) << "placement " << p;
        // Counting 9, 18 or 27 medallions from the first, which counts as 1.
        for (int compte : {9, 18, 27})
            EXPECT_EQ(placement[static_cast<std::size_t>((compte - 1) % 9)], placement[8]);
    }
}

TEST(Reincarnation, NewYorkHasItsOwnPlaceInEveryPlacementButTheFirst)
{
    EXPECT_FALSE(misc::placeDeNewYork(1));
    EXPECT_EQ(misc::placeDeNewYork(4), QPoint(269, 28));
    EXPECT_EQ(misc::placeDeNewYork(9), QPoint(152, 71));
    for (int p = 2; p <= 9; ++p)
        EXPECT_TRUE(misc::placeDeNewYork(p)) << "placement " << p;
}

} // namespace
