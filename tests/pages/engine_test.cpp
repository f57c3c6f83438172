// The page engine on a real page surface: lines land at their column, one under the
// other; fonts change for the lines after them; the picture box stands at the page's
// corner plus the offset; figures are drawn by the window that computes them.
#include "app/pages/pageengine.h"
#include "app/pages/pageparser.h"
#include "platform/bitmaps.h"
#include "platform/surface.h"
#include "support/doubles.h"
#include "support/pixels.h"
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace app::pages;

namespace {

// The header makes the body a complete script with one secret page, so a test writes just the
// commands it is about. The error check is EXPECT because ASSERT cannot be used in a function that
// returns a value; with no parsed pages the test goes on with a default Page.
Page parsePage(const char* body)
{
    const ParseOutcome outcome = parsePages(
        QStringLiteral("trick 1\ntitle \"Essai\"\nsecret-pages 1\npage secret 1\n") + QString::fromUtf8(body),
        QStringLiteral("essai.txt"));
    EXPECT_TRUE(outcome.errors.isEmpty()) << outcome.errors.join('\n').toStdString();
    return outcome.pages ? outcome.pages->pages.front() : Page();
}

struct PageFixture : ::testing::Test {
    // The window is declared before the two surfaces because it is their parent: it must exist
    // when they are built, and it deletes them as its children, so the raw pointers need no
    // delete.
    QWidget window;
    platform::Surface* page = new platform::Surface(&window);
    platform::Surface* imagepage = new platform::Surface(&window);

    PageFixture()
    {
        window.resize(800, 600);
        page->setGeometry(50, 40, 626, 430);
        page->setBackColor(Qt::white);
        page->setFontName(QStringLiteral("Times New Roman"));
        page->setFontSize(16);
        page->setForeColor(Qt::black);
        // The picture box starts hidden, so a later visibility check proves that placing a picture
        // shows it.
        imagepage->hide();
    }
};

} // namespace

TEST_F(PageFixture, LinesLandAtTheirColumnOneUnderTheOther)
{
    const Page body = parsePage(
        "line \"HHH\"\n"
        "blank\n"
        "column 9\n"
        "line \"HHH\"\n");
    SurfacePageTarget target(*page);
    renderPage(body, 5, target);

    const QFontMetrics metrics(page->drawingFont());
    // Column c starts c - 1 average character widths from the left edge: column 5 at 4 steps,
    // column 9 at 8. The 3 pixels of tolerance below leave room for the blank margin inside the
    // letter H.
    const int step = metrics.averageCharWidth();
    const int lineHeight = page->textHeight();
    const QImage shot = page->snapshot();

    const QRect first = testsupport::inkBounds(shot, QRect(0, 0, 626, lineHeight), Qt::white);
    ASSERT_TRUE(first.isValid()) << "nothing printed on the first line";
    EXPECT_NEAR(first.left(), 4 * step, 3);            // column 5

    // The blank line printed nothing and moved one line down.
    EXPECT_FALSE(testsupport::inkBounds(shot, QRect(0, lineHeight, 626, lineHeight), Qt::white).isValid());

    const QRect third = testsupport::inkBounds(shot, QRect(0, 2 * lineHeight, 626, lineHeight), Qt::white);
    ASSERT_TRUE(third.isValid()) << "nothing printed on the third line";
    EXPECT_NEAR(third.left(), 8 * step, 3);            // column 9
    // Both lines print the same letters in the same font, so the gap above the ink cancels out and
    // the distance can be checked exactly.
    EXPECT_EQ(third.top() - first.top(), 2 * lineHeight);
    EXPECT_EQ(page->currentY(), 3 * lineHeight);
}

TEST_F(PageFixture, AFontChangeActsOnTheLinesAfterIt)
{
    const Page body = parsePage(
        "line \"H\"\n"
        "font name=\"Courier New\" size=16 colour=255,0,0\n"
        "line \"H\"\n");
    SurfacePageTarget target(*page);
    renderPage(body, 3, target);

    const QImage shot = page->snapshot();
    // Taken after rendering, when the page font is already Courier New. The cursor then stands
    // just under the second line, so one line height of that font above it is where the first
    // line's area ends.
    const int lineHeight = QFontMetrics(page->drawingFont()).height();
    bool blackBefore = false, redAfter = false, redBefore = false;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < 626; ++x) {
            const QColor c = shot.pixelColor(x, y);
            const bool firstLine = y < page->currentY() - lineHeight;
            // Exact colours are compared, so the blended pixels at the edges of a letter count for
            // neither line.
            if (c == QColor(Qt::black) && firstLine) blackBefore = true;
            if (c == QColor(255, 0, 0)) (firstLine ? redBefore : redAfter) = true;
        }
    EXPECT_TRUE(blackBefore);
    EXPECT_TRUE(redAfter);
    EXPECT_FALSE(redBefore);
    EXPECT_EQ(page->fontName(), QStringLiteral("Courier New"));
}

TEST_F(PageFixture, ThePictureStandsAtThePageCornerPlusTheOffset)
{
    const Page body = parsePage("line \"texte\"\npicture 350 80 230\n");
    SurfacePageTarget target(*page);
    target.onPicture = [&](const Picture& picture) { placePicture(*imagepage, *page, picture); };
    renderPage(body, 3, target);

    // The window is never shown, so isVisible would be false here; isVisibleTo asks whether the
    // box would appear if its window did.
    EXPECT_TRUE(imagepage->isVisibleTo(&window));
    EXPECT_EQ(imagepage->pos(), QPoint(50 + 80, 40 + 230));
    EXPECT_EQ(imagepage->size(), platform::bitmapSize(350));
    // QImage equality also compares the pixel format, so both sides are brought to the same one
    // first.
    EXPECT_EQ(imagepage->picture().convertToFormat(QImage::Format_ARGB32),
              platform::bitmap(350).convertToFormat(QImage::Format_ARGB32));
}

TEST_F(PageFixture, ThePictureShowsWithoutWhatATrickScreenPrintedOnTheBox)
{
    // A trick screen left a panel's lines printed on the picture box.
    imagepage->setBitmap(417);
    imagepage->setForeColor(QColor(1, 2, 3));
    imagepage->printAt(10, 10, QStringLiteral("Nombre de cartes"));
    // Without this check the final comparison could pass merely because the text never reached the
    // box.
    ASSERT_TRUE(testsupport::hasColour(imagepage->snapshot(), imagepage->rect(), QColor(1, 2, 3)));

    const Page body = parsePage("picture 417 375 175\n");
    SurfacePageTarget target(*page);
    target.onPicture = [&](const Picture& picture) { placePicture(*imagepage, *page, picture); };
    renderPage(body, 3, target);
    // The snapshot includes printed text, as the check above shows, so a leftover line would make
    // the images differ.
    EXPECT_EQ(imagepage->snapshot().convertToFormat(QImage::Format_ARGB32),
              platform::bitmap(417).convertToFormat(QImage::Format_ARGB32));
}

TEST_F(PageFixture, APictureWithAGivenSizeKeepsThatSize)
{
    const Page body = parsePage("picture 296 325 10 size 300 400\n");
    SurfacePageTarget target(*page);
    target.onPicture = [&](const Picture& picture) { placePicture(*imagepage, *page, picture); };
    renderPage(body, 3, target);
    EXPECT_EQ(imagepage->geometry(), QRect(50 + 325, 40 + 10, 300, 400));
}

TEST_F(PageFixture, DrawingsCardsAndFiguresInTheirOrder)
{
    const Page body = parsePage(
        "fillstyle 0\nfillcolour 78,118,112\n"
        "card cardas 50 150\n"
        "box 55 155 123 249 78,118,112 filled\n"
        "figure horloge\n"
        "drawline 70 300 192 300 0,0,0\n");
    QStringList order;
    SurfacePageTarget target(*page);
    // Neither callback draws anything; they only record the order. The box and the line go
    // straight to the page, which is why the pixels checked below show them uncovered.
    target.onCard = [&](const CardPlacement& card) { order << card.card; };
    target.figures[QStringLiteral("horloge")] = [&] { order << QStringLiteral("horloge"); };
    renderPage(body, 3, target);

    EXPECT_EQ(order, QStringList({QStringLiteral("cardas"), QStringLiteral("horloge")}));
    const QImage shot = page->snapshot();
    EXPECT_EQ(shot.pixelColor(90, 200), QColor(78, 118, 112));
    EXPECT_EQ(shot.pixelColor(100, 300), QColor(0, 0, 0));
    EXPECT_EQ(page->fillColor(), QColor(78, 118, 112));   // left for the screens after it
}
