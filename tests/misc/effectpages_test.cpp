// The effect and bibliography pages of the miscellaneous window as a person sees them in
// the window: their caption and heading from any screen of the trick, their text, their
// pictures beside the text and the drawings some of them carry.
#include "miscwindow.h"
#include "platform/bitmaps.h"
#include "platform/controls.h"

namespace misctests {
namespace {

class EffectPagesMisc : public MiscWindowTest {};

TEST_F(EffectPagesMisc, EveryEffectPageOfTheCellarStoryOpensFromTheTrickScreen)
{
    demarrer(42);
    const char* headings[] = {"EFFET :", "EFFET (suite) :", "EFFET (suite) :", "EFFET (fin) :"};
    for (int k = 4; k >= 1; --k) {
        SCOPED_TRACE(k);
        menu(QStringLiteral("EFFETPAGE%1").arg(k));
        EXPECT_EQ(legende(), QStringLiteral("Tour N° 42 : Le voleur de bouteilles (effet, page %1/4)").arg(k));
        EXPECT_EQ(fenetre->titrepage, QString::fromUtf8(headings[k - 1]));
        EXPECT_EQ(fenetre->stylepage, QStringLiteral("EF"));
        // The story's first line stands right under the heading.
        EXPECT_GT(textPixels(36, 60), 100);
    }
}

TEST_F(EffectPagesMisc, TheSymbolsPageShowsItsStripAndItsColourSquaresWithItsText)
{
    demarrer(110);
    menu(QStringLiteral("EFFETPAGE1"));
    ASSERT_TRUE(fenetre->imagepage->isVisible());
    EXPECT_EQ(imagepageOffset(), QPoint(80, 92));
    EXPECT_EQ(fenetre->imagepage->size(), platform::bitmapSize(473));
    platform::ImageControl* squares = fenetre->card(QStringLiteral("cardjs"));
    ASSERT_TRUE(squares->isVisible());
    EXPECT_EQ(squares->pos(), QPoint(385, 215));
    EXPECT_EQ(squares->picture(), platform::bitmap(474));
    EXPECT_GT(textPixels(36, 84), 200);     // the two lines above the strip
    EXPECT_GT(textPixels(252, 372), 500);   // the five lines under the squares

    // The next page reset empties the squares again.
    menu(QStringLiteral("SECRETPAGE1"));
    EXPECT_FALSE(squares->isVisible());
}

TEST_F(EffectPagesMisc, TheTicTacToePageDrawsTheSameFinishedGameTwice)
{
    demarrer(9);
    menu(QStringLiteral("EFFETPAGE1"));
    const QImage shot = fenetre->page->snapshot();
    for (int board : {40, 340}) {
        SCOPED_TRACE(board);
        EXPECT_EQ(shot.pixelColor(board + 60, 300), QColor(Qt::black));          // top edge
        EXPECT_EQ(shot.pixelColor(board + 30, 320), QColor(255, 0, 0));          // circle, row 1 column 1
        EXPECT_EQ(shot.pixelColor(board + 60, 320), QColor(Qt::black));          // cross, row 1 column 2
        EXPECT_EQ(shot.pixelColor(board + 20, 320), fenetre->page->backColor()); // a circle's middle stays empty
    }
}

TEST_F(EffectPagesMisc, TheColourTestPageEndsOnItsThreeDiscs)
{
    demarrer(112);
    menu(QStringLiteral("EFFETPAGE1"));
    const QImage shot = fenetre->page->snapshot();
    EXPECT_EQ(shot.pixelColor(50, 385), QColor(250, 255, 130));
    EXPECT_EQ(shot.pixelColor(100, 385), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(150, 385), QColor(0, 255, 0));
}

TEST_F(EffectPagesMisc, TheBibliographyPrintsItsEntriesUnderTheScreenItCameFrom)
{
    demarrer(56);
    menu(QStringLiteral("EFFETPAGE1"));
    menu(QStringLiteral("OPTIONSBIBLIO"));
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 56 : Loterie (effet, page 1/1)"));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("BIBLIOGRAPHIE :"));
    EXPECT_GT(textPixels(36, 60), 50);
    // Twenty-one lines in size 10 end well inside the page.
    EXPECT_EQ(textPixels(400, 430), 0);
}

} // namespace
} // namespace misctests
