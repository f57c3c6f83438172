// The random art that the miscellaneous timer paints in the middle of several scenes: a
// circle of random radius, a flat ellipse and a small circle, each in two random colours.
#include "misc/randomart.h"
#include "platform/surface.h"
#include "support/doubles.h"
#include "support/pixels.h"
#include <gtest/gtest.h>

namespace {

constexpr QPoint centre{313, 215};

class RandomArt : public ::testing::Test {
protected:
    testsupport::TestServices services;
    platform::Surface page;

    void SetUp() override
    {
        page.resize(626, 430);
        page.setBackColor(Qt::white);
        page.setFillStyle(0);
    }
    QColor at(int dx, int dy) const { return page.snapshot().pixelColor(centre + QPoint(dx, dy)); }
};

TEST_F(RandomArt, ThreeNestedShapesEachTakeAFillThenAnOutlineColour)
{
    // Radius int(0.5 x 90) + 1 = 46; circle red outlined green, ellipse blue outlined
    // yellow, small circle black outlined cyan.
    services.random.push({0.5, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1});
    misc::drawRandomArt(page, centre, 30);

    EXPECT_EQ(services.random.draws(), 19);
    EXPECT_EQ(services.random.pending(), 0);
    EXPECT_EQ(services.random.randomizes(), 0) << "the art never reseeds";
    EXPECT_EQ(at(0, 0), QColor(Qt::black)) << "the small circle in the middle";
    EXPECT_EQ(at(24, 0), QColor(0, 0, 255)) << "the ellipse reaches 30 pixels across";
    EXPECT_EQ(at(0, 20), QColor(255, 0, 0)) << "but only 15 up and down";
    EXPECT_EQ(at(40, 0), QColor(255, 0, 0));
    EXPECT_EQ(at(50, 0), QColor(Qt::white)) << "outside the circle of radius 46";
    const QImage vue = page.snapshot();
    EXPECT_TRUE(testsupport::hasColour(vue, QRect(centre.x() + 43, centre.y() - 2, 6, 5), QColor(0, 255, 0)));
    EXPECT_TRUE(testsupport::hasColour(vue, QRect(centre.x() + 27, centre.y() - 2, 6, 5), QColor(255, 255, 0)));
    EXPECT_TRUE(testsupport::hasColour(vue, QRect(centre.x() + 12, centre.y() - 2, 6, 5), QColor(0, 255, 255)));
}

TEST_F(RandomArt, TheRadiusRunsFromOneToNinety)
{
    services.random.setFallback(0.0);   // radius 1, every colour black
    misc::drawRandomArt(page, centre, 20);
    EXPECT_EQ(at(0, 17), QColor(Qt::white)) << "nothing beyond the small circle upright";

    services.random.push({0.9999});   // radius 90, then black again
    misc::drawRandomArt(page, centre, 20);
    EXPECT_EQ(at(88, 0), QColor(Qt::black));
    EXPECT_EQ(at(0, -88), QColor(Qt::black));
    EXPECT_EQ(at(92, 0), QColor(Qt::white));
}

TEST_F(RandomArt, ASmallerFrameLeavesTheRingOfTheLargerOneBeforeIt)
{
    services.random.push({0.9999, 1, 1, 0, 1, 1, 0});   // radius 90, yellow
    services.random.setFallback(0.0);
    misc::drawRandomArt(page, centre, 20);
    services.random.push({0.5});   // radius 46, all black
    misc::drawRandomArt(page, centre, 20);
    EXPECT_EQ(at(40, 0), QColor(Qt::black));
    EXPECT_EQ(at(70, 0), QColor(255, 255, 0));
}

TEST_F(RandomArt, OnATransparentFillOnlyTheOutlinesAreDrawn)
{
    page.setFillStyle(1);
    services.random.push({0.5});
    services.random.setFallback(0.0);
    misc::drawRandomArt(page, centre, 30);
    EXPECT_EQ(at(0, 0), QColor(Qt::white));
    EXPECT_EQ(at(40, 0), QColor(Qt::white));
}

} // namespace
