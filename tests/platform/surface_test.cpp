// The drawing surface: what a person sees after the drawing operations, pixel for pixel
// where screens rely on it (erasing by redrawing, flood fill, text placement).
#include "platform/surface.h"
#include "support/pixels.h"

#include <QFontInfo>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

using namespace platform;

namespace {

// An off-white that differs from Qt::white, so a case that sets the back colour to white really
// changes it. The tests measure ink as whatever differs from this colour, so text or shapes drawn
// in it count as erased.
const QColor pageTint(255, 255, 250);
const QColor textColour(78, 118, 112);

// One flat colour, so the number of pixels still in that colour tells how much of the picture
// shows: a 50 x 40 picture gives 2000 when nothing covers it.
QImage plainPicture(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Reads the rendered snapshot and not Surface::point(), so the two can be checked against each
// other. A QColor built from a QRgb ignores the alpha, so it compares equal to an opaque colour
// such as QColor(Qt::red). Each call takes a new snapshot; a test that looks at many pixels should
// keep one image.
QColor seen(const Surface& s, int x, int y) { return QColor(s.snapshot().pixel(x, y)); }

// Bounding box of every pixel that differs from the background, in the whole image by default.
QRect inkBounds(const QImage& image, const QColor& background, QRect area = {})
{
    // A default QRect is null, which is what selects the whole image. A caller's own area limits
    // the search, so ink elsewhere on the page does not widen the box.
    return testsupport::inkBounds(image, area.isNull() ? image.rect() : area, background);
}

int countPixels(const QImage& image, const QColor& colour)
{
    return testsupport::countColour(image, image.rect(), colour);
}

// The page of a trick window, 626 x 430, as the page reset leaves it for a text page.
class Page : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the drawing and the print log start empty. Bold
    // is set here once; useTextFont() and printHeading() leave it alone, so both write in bold.
    void SetUp() override
    {
        // This size makes 626 * 430 = 269180 pixels, the total the counting tests compare with:
        // that many pixels of the page tint mean that nothing shows on the page.
        page.resize(626, 430);
        page.setBackColor(pageTint);
        page.setFontBold(true);
        useTextFont();
    }
    // Puts back the font name, size and fore colour that printHeading() changes. A test that
    // prints body text after a heading has to call it again, or the text comes out in red Courier
    // New 18.
    void useTextFont()
    {
        page.setFontName("Times New Roman");
        page.setFontSize(16);
        page.setForeColor(textColour);
    }
    // The black copy goes first and the red one, a pixel up and to the left, covers it where they
    // meet; in the other order the shadow would lie over the heading. Afterwards the font is still
    // Courier New 18, the fore colour is red, and the log holds two entries.
    void printHeading(const QString& heading)
    {
        page.setFontName("Courier New");
        page.setFontSize(18);
        page.setForeColor(Qt::black);
        page.printAt(133, 10, heading);
        page.setForeColor(Qt::red);
        page.printAt(132, 9, heading);
    }
    Surface page;
};

// The expected pixel size is the point size times 96 / 72, rounded: 16 points give 21.33 and so
// 21, 8.25 give 11, and 80 give 106.67 and so 107.
struct FontCase {
    const char* name;
    double points;
    const char* family;
    int pixels;
};
// gtest finds this by its name and signature and uses it to show the parameter in a failure;
// otherwise it would print the struct as raw bytes.
void PrintTo(const FontCase& c, std::ostream* out) { *out << c.name << ' ' << c.points; }

class Fonts : public Page, public ::testing::WithParamInterface<FontCase> {};

TEST_P(Fonts, OriginalNamesUseTheLiberationFamiliesAtNinetySixDpi)
{
    const FontCase& c = GetParam();
    page.setFontName(c.name);
    page.setFontSize(c.points);
    // The surface gives back the name it was asked for, not the family it draws with. Code that
    // reads the name and sets it again therefore keeps the same font.
    EXPECT_EQ(page.fontName(), c.name);
    const QFont font = page.drawingFont();
    // QFontInfo reports the family that was really matched, while QFont::family() would only
    // repeat the request. The Liberation fonts must be installed for this to hold.
    EXPECT_EQ(QFontInfo(font).family(), c.family);
    EXPECT_EQ(font.pixelSize(), c.pixels);
    EXPECT_TRUE(font.bold());
    // The strategy is a set of flags, so only the one bit is compared and other flags may be set
    // beside it.
    EXPECT_EQ(font.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
}

INSTANTIATE_TEST_SUITE_P(Table, Fonts,
                         ::testing::Values(FontCase{"Times New Roman", 16, "Liberation Serif", 21},
                                           FontCase{"Courier New", 18, "Liberation Mono", 24},
                                           FontCase{"MS Sans Serif", 8.25, "Liberation Sans", 11},
                                           FontCase{"Arial", 12, "Liberation Sans", 16},
                                           FontCase{"Times New Roman", 80, "Liberation Serif", 107}),
                         [](const auto& info) {
                             // gtest takes only letters, digits and underscores in a test name,
                             // hence the blanks removed: "LiberationSerif_21px". Family and pixel
                             // size together must stay unique in the table, or two cases would
                             // share a name.
                             return QString("%1_%2px").arg(info.param.family).arg(info.param.pixels)
                                 .remove(' ').toStdString();
                         });

// The page layout was made for these line heights: 24 pixels for the text lines and 27
// for the heading.
TEST_F(Page, LineHeightsOfTheTextAndHeadingFonts)
{
    EXPECT_EQ(page.textHeight(), 24);
    page.setFontName("Courier New");
    page.setFontSize(18);
    EXPECT_EQ(page.textHeight(), 27);
}

// The bounds on the ink leave a few pixels of room, because a glyph rarely fills its advance width
// exactly. The vertical bounds are strict: with a line height of 24 the ink must lie on rows 36 to
// 59, or it would touch the neighbouring lines.
TEST_F(Page, PrintDrawsGlyphsOnlyInTheForeColourThenGoesToTheNextLine)
{
    page.setCurrent(30, 36);
    page.print("Abcdefg");
    EXPECT_EQ(page.currentX(), 0);
    EXPECT_EQ(page.currentY(), 36 + 24);

    const QImage image = page.snapshot();
    const QRect ink = inkBounds(image, pageTint);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 30);
    EXPECT_LE(ink.left(), 32);
    EXPECT_GE(ink.top(), 36);
    EXPECT_LT(ink.bottom(), 36 + 24);
    EXPECT_LE(ink.right(), 30 + page.textWidth("Abcdefg") + 1);
    EXPECT_GE(ink.right(), 30 + page.textWidth("Abcdefg") - 4);
    // No smoothing: every pixel is either the page or the text colour.
    EXPECT_EQ(countPixels(image, pageTint) + countPixels(image, textColour), 626 * 430);
}

TEST_F(Page, PrintInlineKeepsTheLineAndAnEmptyPrintMovesDownOneLine)
{
    page.setCurrent(0, 100);
    page.printInline("Ab");
    EXPECT_EQ(page.currentX(), page.textWidth("Ab"));
    EXPECT_EQ(page.currentY(), 100);
    page.print("cd");
    EXPECT_EQ(page.currentY(), 124);
    // The strip starts where "Ab" ends, so ink found in it comes from "cd" printed on the same
    // line and not from the first piece.
    const QRect secondPart = inkBounds(page.snapshot(), pageTint, QRect(page.textWidth("Ab"), 100, 200, 24));
    EXPECT_FALSE(secondPart.isNull());

    page.print("");
    EXPECT_EQ(page.currentX(), 0);
    EXPECT_EQ(page.currentY(), 148);
}

// Columns count from 1, so column n starts at (n - 1) average widths: tab(5) goes to 4 widths and
// tab(3) to 2. The average is taken from the same drawing font, so the test does not depend on its
// exact value.
TEST_F(Page, ColumnsAreAverageCharacterWidthsFromTheLeftEdge)
{
    const int average = QFontMetrics(page.drawingFont()).averageCharWidth();
    page.setCurrent(0, 36);
    page.tab(5);
    EXPECT_EQ(page.currentX(), 4 * average);
    EXPECT_EQ(page.currentY(), 36);
    page.print("Le magicien");
    const QRect ink = inkBounds(page.snapshot(), pageTint);
    EXPECT_GE(ink.left(), 4 * average);
    EXPECT_LE(ink.left(), 4 * average + 2);

    page.tab(3);
    EXPECT_EQ(page.currentX(), 2 * average);
    EXPECT_EQ(page.currentY(), 60);
}

// From x = 300, column 5 lies to the left, so the tab moves down one line of 24, from 36 to 60.
// The second tab shows that the comparison is strict: a position equal to the column does not
// count as passed.
TEST_F(Page, AColumnAlreadyPassedIsTakenOnTheNextLine)
{
    const int average = QFontMetrics(page.drawingFont()).averageCharWidth();
    page.setCurrent(300, 36);
    page.tab(5);
    EXPECT_EQ(page.currentX(), 4 * average);
    EXPECT_EQ(page.currentY(), 60);
    // Standing exactly on the column stays on the line.
    page.tab(5);
    EXPECT_EQ(page.currentY(), 60);
}

// The longest text page prints 17 lines under its heading.
TEST_F(Page, SeventeenLinesUnderTheHeadingStartOnThePage)
{
    printHeading("SECRET (suite) :");
    EXPECT_EQ(page.currentX(), 0);
    EXPECT_EQ(page.currentY(), 9 + 27);

    useTextFont();
    QList<int> tops;
    for (int line = 1; line <= 17; ++line) {
        page.tab(3);
        // The top is noted after the tab, since a tab may itself move to the next line. Here each
        // print has put x back to 0, so column 3 still lies ahead and the line stays.
        tops << page.currentY();
        page.print(QStringLiteral("Ligne %1 du secret, pliez la carte en deux.").arg(line));
    }
    EXPECT_EQ(tops.first(), 36);
    // The first line starts at 36, under the heading, and the 17th is 16 lines lower: 36 + 384 =
    // 420. That leaves it 10 of the 430 rows, which is the strip searched for its ink below.
    EXPECT_EQ(tops.last(), 36 + 16 * 24);
    EXPECT_LT(tops.last(), 430);
    // Sixteen whole lines fit above the 17th, which begins on the page's last rows.
    EXPECT_LE(tops.last(), 430 - 10);
    const QRect lastLineInk = inkBounds(page.snapshot(), pageTint, QRect(0, tops.last(), 626, 430 - tops.last()));
    EXPECT_FALSE(lastLineInk.isNull());
}

TEST_F(Page, HeadingPrintedTwiceReadsRedWithABlackShadow)
{
    printHeading("EFFET :");
    const QImage image = page.snapshot();
    // The box takes in whatever is not page tint, the shadow as well as the red copy. Its left and
    // top limits are those of the red copy, which lies further up and to the left.
    const QRect red = inkBounds(image, pageTint, QRect(0, 0, 626, 40));
    EXPECT_GE(red.left(), 132);
    EXPECT_GE(red.top(), 9);
    EXPECT_GT(countPixels(image, Qt::red), 0);
    // Black pixels must be left over after the red copy is drawn; this fails if the second print
    // clears the cell behind its glyphs.
    EXPECT_GT(countPixels(image, Qt::black), 0);
}

// At 80 points the glyph is far smaller than its cell, so the ink may start up to 19 pixels right
// of the point and 29 below it. The position afterwards depends on the full line height, not on
// the ink.
TEST_F(Page, PositionedTextStartsAtItsPointAndEndsItsLine)
{
    page.setForeColor(Qt::red);
    page.setFontSize(80);
    page.printAt(175, 117, "?");
    EXPECT_EQ(page.currentX(), 0);
    EXPECT_EQ(page.currentY(), 117 + page.textHeight());
    const QRect ink = inkBounds(page.snapshot(), pageTint);
    EXPECT_GE(ink.left(), 175);
    EXPECT_LT(ink.left(), 175 + 20);
    EXPECT_GE(ink.top(), 117);
    EXPECT_LT(ink.top(), 117 + 30);
    EXPECT_LT(ink.bottom(), 117 + page.textHeight());
}

// The print log says what a person reads and where: each piece of text with the point its
// line starts at, its font and colour, and a box that holds its glyphs.
TEST_F(Page, ThePrintLogHoldsEachTextWithItsPlaceFontAndColour)
{
    printHeading("SECRET :");
    useTextFont();
    page.printAt(40, 60, "Première ligne\nSeconde");
    page.printInline("Début ");
    page.printInline("et suite");
    const int line = page.textHeight();
    const int afterDebut = page.textWidth("Début ");

    const auto& log = page.printed();
    // Six entries: two from the heading, two from the text with a line break, and two from the
    // inline prints. The assertion stops the test before log[5] is read from a shorter log.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0].text, "SECRET :");
    EXPECT_EQ(log[0].at, QPoint(133, 10));
    EXPECT_EQ(log[0].colour, QColor(Qt::black));
    EXPECT_EQ(log[1].at, QPoint(132, 9));
    EXPECT_EQ(log[1].colour, QColor(Qt::red));
    EXPECT_EQ(log[1].fontName, "Courier New");
    EXPECT_EQ(log[1].fontSize, 18);
    EXPECT_TRUE(log[1].bold);
    EXPECT_EQ(log[2].text, "Première ligne");
    EXPECT_EQ(log[2].at, QPoint(40, 60));
    EXPECT_EQ(log[2].fontName, "Times New Roman");
    EXPECT_EQ(log[2].fontSize, 16);
    EXPECT_EQ(log[2].colour, textColour);
    EXPECT_EQ(log[3].text, "Seconde");
    EXPECT_EQ(log[3].at, QPoint(0, 60 + line)) << "a line break goes back to the left edge";
    EXPECT_EQ(log[4].text, "Début ");
    EXPECT_EQ(log[4].at, QPoint(0, 60 + 2 * line));
    EXPECT_EQ(log[5].text, "et suite");
    EXPECT_EQ(log[5].at, QPoint(afterDebut, 60 + 2 * line)) << "inline prints continue the line";

    // The boxes hold the glyphs: all the ink of the heading and of the body lies inside them.
    const QImage shot = page.snapshot();
    const QRect headingInk = inkBounds(shot, pageTint, QRect(0, 0, 626, 50));
    ASSERT_TRUE(headingInk.isValid());
    // The | of two QRects is the smallest rectangle that holds both, so this checks the ink
    // against the whole of the heading's two boxes and not against each.
    EXPECT_TRUE((log[0].box | log[1].box).contains(headingInk));
    const QRect bodyInk = inkBounds(shot, pageTint, QRect(0, 50, 626, 380));
    ASSERT_TRUE(bodyInk.isValid());
    EXPECT_TRUE((log[2].box | log[3].box | log[4].box | log[5].box).contains(bodyInk));
    // A box is the text's advance width by the line height, placed at the point where the text
    // starts, whatever the glyphs themselves cover.
    EXPECT_EQ(log[2].box, QRect(QPoint(40, 60), QSize(page.textWidth("Première ligne"), line)));
}

// Screens light a label by printing it again in another colour: the log keeps the colour
// it shows, once.
TEST_F(Page, ATextPrintedAgainAtItsPlaceTakesItsNewColourInTheLog)
{
    page.printAt(100, 200, "   OUI   ");
    page.setForeColor(Qt::red);
    page.printAt(100, 200, "   OUI   ");
    ASSERT_EQ(page.printed().size(), 1u);
    EXPECT_EQ(page.printed().front().colour, QColor(Qt::red));
    page.setFontSize(20);
    page.printAt(100, 200, "   OUI   ");
    EXPECT_EQ(page.printed().size(), 2u) << "another font covers it differently";
}

// One operation done after "Bonjour" is printed at (100, 200). keepsText is the answer expected
// from both the log and the page, so a case cannot describe them as differing.
struct LogWipeCase {
    const char* name;
    std::function<void(Surface&)> act;
    bool keepsText;
};
void PrintTo(const LogWipeCase& c, std::ostream* out) { *out << c.name; }

class PrintLog : public Page, public ::testing::WithParamInterface<LogWipeCase> {};

// The log follows what shows: what wipes the drawing wipes the log, what leaves the text
// in sight leaves it in the log.
TEST_P(PrintLog, FollowsWhatTheDrawingStillShows)
{
    const LogWipeCase& c = GetParam();
    page.printAt(100, 200, "Bonjour");
    ASSERT_EQ(page.printed().size(), 1u);
    c.act(page);
    // Measured against the current back colour, because the BackColour case turns the page white
    // and against pageTint the whole strip would then count as ink. The strip covers x 90 to 289
    // and y 190 to 229, which leaves out the 30 x 30 picture and the other text at y = 300.
    const bool inkLeft = inkBounds(page.snapshot(), page.backColor(), QRect(90, 190, 200, 40)).isValid();
    const auto& log = page.printed();
    // The colour is part of the match, so an entry that stays in the log but now carries the back
    // colour does not count as readable text.
    const bool logged = std::any_of(log.begin(), log.end(), [&](const Surface::PrintedText& t) {
        return t.text == "Bonjour" && t.at == QPoint(100, 200) && t.colour == textColour;
    });
    EXPECT_EQ(logged, c.keepsText);
    EXPECT_EQ(inkLeft, c.keepsText) << "the log and the page disagree";
}

// The cases come in pairs that mark the limits of wiping. A box over all the text removes the
// entry while one that ends at x = 120 leaves it, and a reprint in the back colour counts only at
// exactly the same point.
INSTANTIATE_TEST_SUITE_P(
    Operations, PrintLog,
    ::testing::Values(
        LogWipeCase{"Cls", [](Surface& s) { s.cls(); }, false},
        LogWipeCase{"BackColour", [](Surface& s) { s.setBackColor(Qt::white); }, false},
        LogWipeCase{"NewPicture", [](Surface& s) { s.setPicture(plainPicture({30, 30}, Qt::green)); }, false},
        LogWipeCase{"PictureTakenAway", [](Surface& s) { s.setPicture(QImage()); }, true},
        LogWipeCase{"FilledBoxOverAll", [](Surface& s) { s.filledBox(90, 190, 300, 240, pageTint); }, false},
        LogWipeCase{"FilledBoxOverPart", [](Surface& s) { s.filledBox(90, 190, 120, 240, pageTint); }, true},
        LogWipeCase{"ReprintedInTheBackColour", [](Surface& s) {
                        s.setForeColor(s.backColor());
                        s.printAt(100, 200, "Bonjour");
                    }, false},
        LogWipeCase{"ReprintedElsewhereInTheBackColour", [](Surface& s) {
                        s.setForeColor(s.backColor());
                        // One pixel to the right, the glyphs no longer cover the first print
                        // exactly, so some of its edges stay in sight and the entry must stay too.
                        s.printAt(101, 200, "Bonjour");
                    }, true},
        LogWipeCase{"OtherTextPrinted", [](Surface& s) { s.printAt(100, 300, "Salut"); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The picture covers x 0 to 49 and y 0 to 39, so (49, 39) is its last pixel and x = 50 is already
// page. point() sees the drawing over the picture, and outside the page it returns an invalid
// colour.
TEST_F(Page, PictureLiesUnstretchedAtTheTopLeftUnderTheDrawing)
{
    page.setPicture(plainPicture({50, 40}, Qt::green));
    EXPECT_EQ(seen(page, 0, 0), QColor(Qt::green));
    EXPECT_EQ(seen(page, 49, 39), QColor(Qt::green));
    EXPECT_EQ(seen(page, 50, 20), pageTint);
    EXPECT_EQ(page.size(), QSize(626, 430));
    page.pset(10, 10, Qt::blue);
    EXPECT_EQ(seen(page, 10, 10), QColor(Qt::blue));
    EXPECT_EQ(page.point(10, 10), QColor(Qt::blue));
    EXPECT_EQ(page.point(11, 10), QColor(Qt::green));
    EXPECT_EQ(page.point(300, 300), pageTint);
    EXPECT_FALSE(page.point(-1, 0).isValid());
}

// The blue box covers both the picture and bare page before the clear. Afterwards (10, 10) shows
// the picture again and (100, 100) the back colour, so only what was drawn is gone.
TEST_F(Page, ClearKeepsThePictureAndPutsThePositionAtTheTopLeft)
{
    page.setPicture(plainPicture({50, 40}, Qt::green));
    page.filledBox(0, 0, 300, 300, Qt::blue);
    page.setCurrent(120, 200);
    page.cls();
    EXPECT_EQ(page.currentX(), 0);
    EXPECT_EQ(page.currentY(), 0);
    EXPECT_EQ(seen(page, 10, 10), QColor(Qt::green));
    EXPECT_EQ(seen(page, 100, 100), pageTint);
}

TEST_F(Page, SettingTheBackColourErasesTheDrawingButNotThePicture)
{
    page.setPicture(plainPicture({50, 40}, Qt::green));
    page.filledBox(0, 0, 300, 300, Qt::blue);
    page.setBackColor(Qt::black);
    const QImage image = page.snapshot();
    EXPECT_EQ(countPixels(image, Qt::blue), 0);
    EXPECT_EQ(countPixels(image, Qt::green), 50 * 40);
    // Green and black together make up all 269180 pixels, so no third colour is left from the
    // drawing.
    EXPECT_EQ(countPixels(image, Qt::black), 626 * 430 - 50 * 40);
}

TEST_F(Page, AutoSizeTakesThePicturesSize)
{
    Surface box;
    box.resize(73, 98);
    box.setPicture(plainPicture({220, 280}, Qt::green));
    EXPECT_EQ(box.size(), QSize(73, 98));
    // Turning it on resizes at once to the picture already set; from then on a new picture brings
    // its own size, here a smaller one. While it is off, a picture of 220 x 280 leaves the surface
    // at 73 x 98.
    box.setAutoSize(true);
    EXPECT_EQ(box.size(), QSize(220, 280));
    box.setPicture(plainPicture({100, 50}, Qt::red));
    EXPECT_EQ(box.size(), QSize(100, 50));
}

TEST_F(Page, ALineStopsShortOfItsEndPoint)
{
    page.line(10, 10, 20, 10, Qt::red);
    EXPECT_EQ(seen(page, 10, 10), QColor(Qt::red));
    EXPECT_EQ(seen(page, 19, 10), QColor(Qt::red));
    EXPECT_EQ(seen(page, 20, 10), pageTint);
    // The position moves to the end point although that pixel is not drawn. A line continued from
    // there draws it as its own first pixel.
    EXPECT_EQ(page.currentX(), 20);
    EXPECT_EQ(page.currentY(), 10);

    page.line(30, 30, 40, 40);   // fore colour
    EXPECT_EQ(seen(page, 30, 30), textColour);
    EXPECT_EQ(seen(page, 39, 39), textColour);
    EXPECT_EQ(seen(page, 40, 40), pageTint);
}

// Style 1 leaves the inside as it was and style 0 fills it with the fill colour, inside the
// outline.
TEST_F(Page, ABoxOutlineCoversBothCornersAndTheFillStyleFillsIt)
{
    page.setFillStyle(1);
    page.box(50, 50, 150, 120, Qt::red);
    EXPECT_EQ(seen(page, 50, 50), QColor(Qt::red));
    EXPECT_EQ(seen(page, 150, 120), QColor(Qt::red));
    EXPECT_EQ(seen(page, 100, 85), pageTint);
    EXPECT_EQ(seen(page, 151, 121), pageTint);

    page.setFillStyle(0);
    page.setFillColor(Qt::yellow);
    page.box(200, 50, 300, 120, Qt::red);
    EXPECT_EQ(seen(page, 250, 85), QColor(Qt::yellow));
    EXPECT_EQ(seen(page, 200, 85), QColor(Qt::red));
    // Fill style and colour carry over to the next figure.
    page.box(400, 50, 500, 120, Qt::red);
    EXPECT_EQ(seen(page, 450, 85), QColor(Qt::yellow));

    page.filledBox(10, 200, 20, 210, Qt::blue);
    // Both corners belong to the box: 10 to 20 is 11 columns and 200 to 210 is 11 rows, so 121
    // pixels.
    EXPECT_EQ(countPixels(page.snapshot(), Qt::blue), 11 * 11);
}

TEST_F(Page, TheTransparentDrawStyleDrawsNothing)
{
    page.setFillStyle(1);
    page.setDrawStyle(5);
    page.line(10, 10, 200, 200, Qt::red);
    page.box(50, 50, 150, 120, Qt::red);
    page.circle(300, 200, 50, Qt::red);
    EXPECT_EQ(countPixels(page.snapshot(), pageTint), 626 * 430);
    page.setDrawStyle(0);
    // The same line drawn with style 0 does show, so the empty page above is due to the draw style
    // and not to the coordinates.
    page.line(10, 10, 200, 200, Qt::red);
    EXPECT_GT(countPixels(page.snapshot(), Qt::red), 0);
}

// The colour is a parameter of draw, so both passes run the same geometry and only the colour
// differs.
struct EraseCase {
    const char* name;
    int width;
    std::function<void(Surface&, const QColor&)> draw;
};
void PrintTo(const EraseCase& c, std::ostream* out) { *out << c.name; }

class Erasing : public Page, public ::testing::WithParamInterface<EraseCase> {};

// Screens erase a frame or a mark by drawing it again in the back colour.
TEST_P(Erasing, RedrawingInTheBackColourLeavesNoPixel)
{
    const EraseCase& c = GetParam();
    page.setFillStyle(1);
    page.setDrawWidth(c.width);
    c.draw(page, Qt::yellow);
    // Without this check, a shape that drew nothing at all would pass the erasing test.
    ASSERT_GT(countPixels(page.snapshot(), Qt::yellow), 0);
    c.draw(page, page.backColor());
    // The second pass must hit exactly the same pixels as the first, with no blended edges. A
    // single pixel missed, or one in a mixed colour, lowers the count below 269180.
    EXPECT_EQ(countPixels(page.snapshot(), pageTint), 626 * 430);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Erasing,
    ::testing::Values(
        EraseCase{"ThinBox", 1, [](Surface& s, const QColor& c) { s.box(100, 100, 171, 196, c); }},
        EraseCase{"WideBox", 3, [](Surface& s, const QColor& c) { s.box(100, 100, 171, 196, c); }},
        EraseCase{"WideLine", 4, [](Surface& s, const QColor& c) { s.line(20, 30, 400, 317, c); }},
        EraseCase{"Circle", 2, [](Surface& s, const QColor& c) { s.circle(300, 200, 77, c); }},
        EraseCase{"Arc", 1, [](Surface& s, const QColor& c) {
                      // The negative angles add the two radii to the arc, and the aspect makes it
                      // an ellipse, so their pixels must be erased as well.
                      s.circle(300, 200, 77, c, -0.5, -2.0, 0.6);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Page, CirclesTakeTheirAspectAndNegativeAnglesDrawRadii)
{
    page.circle(100, 100, 30, Qt::blue);
    EXPECT_EQ(seen(page, 100, 70), QColor(Qt::blue));
    EXPECT_EQ(seen(page, 100, 130), QColor(Qt::blue));
    EXPECT_EQ(seen(page, 70, 100), QColor(Qt::blue));
    EXPECT_EQ(seen(page, 100, 100), pageTint);

    // Aspect below 1: the radius is the horizontal half-axis.
    page.circle(300, 100, 40, Qt::red, 0, 0, 0.5);
    EXPECT_EQ(seen(page, 340, 100), QColor(Qt::red));
    EXPECT_EQ(seen(page, 300, 80), QColor(Qt::red));
    // The vertical half-axis is 40 * 0.5 = 20, so the ellipse runs from row 80 to row 120, which
    // is 41 rows. Start and end angles of 0 give the whole ellipse and not an empty arc.
    EXPECT_EQ(inkBounds(page.snapshot(), pageTint, QRect(250, 50, 100, 100)).height(), 41);

    // A quarter from the top (pi/2) to the left (pi), both radii drawn.
    page.circle(500, 300, 60, Qt::darkGreen, -std::numbers::pi / 2, -std::numbers::pi);
    EXPECT_EQ(seen(page, 500, 270), QColor(Qt::darkGreen));   // radius to the top
    EXPECT_EQ(seen(page, 470, 300), QColor(Qt::darkGreen));   // radius to the left
    EXPECT_EQ(seen(page, 530, 300), pageTint);                 // no radius to the right
    EXPECT_EQ(seen(page, 500, 360), pageTint);                 // no arc at the bottom
}

// The dividing line is given 121 as its end because a line stops one pixel short, so it reaches
// row 120, the lower edge of the box.
TEST_F(Page, FloodFillStopsAtTheBorderColour)
{
    page.setFillStyle(1);
    page.box(50, 50, 150, 120, Qt::red);
    page.line(100, 50, 100, 121, Qt::red);   // splits the box in two
    page.setFillStyle(0);
    page.setFillColor(Qt::green);
    page.floodFill(70, 80, Qt::red);
    EXPECT_EQ(seen(page, 70, 80), QColor(Qt::green));
    EXPECT_EQ(seen(page, 51, 51), QColor(Qt::green));
    EXPECT_EQ(seen(page, 99, 119), QColor(Qt::green));
    EXPECT_EQ(seen(page, 50, 50), QColor(Qt::red));
    EXPECT_EQ(seen(page, 100, 80), QColor(Qt::red));
    EXPECT_EQ(seen(page, 120, 80), pageTint);   // the other half
    EXPECT_EQ(seen(page, 30, 30), pageTint);    // outside
    // The left half holds columns 51 to 99 and rows 51 to 119, so 49 * 69 = 3381 pixels: the fill
    // reaches each corner and goes over no border.
    EXPECT_EQ(countPixels(page.snapshot(), Qt::green), 49 * 69);
}

TEST_F(Page, FloodFillInSurfaceModeFillsOneColourAndCrossesThePicture)
{
    page.setPicture(plainPicture({50, 40}, Qt::blue));
    page.setFillStyle(0);
    page.setFillColor(Qt::yellow);
    // In this mode the colour is the one to be replaced, not the one to stop at. The fill covers
    // the blue picture and ends where the page tint begins.
    page.floodFill(10, 10, Qt::blue, Surface::FloodSurface);
    EXPECT_EQ(countPixels(page.snapshot(), Qt::yellow), 50 * 40);
    // Out of the page nothing happens.
    page.floodFill(-5, 900, Qt::blue);
    EXPECT_EQ(countPixels(page.snapshot(), Qt::yellow), 50 * 40);
}

// A triangle of 1-pixel lines: its slanted sides are only diagonally connected pixels,
// which a 4-connected fill must not slip through.
TEST_F(Page, FloodFillStaysInsideATriangleOfThinLines)
{
    const QColor grey(128, 128, 128);
    page.setDrawWidth(1);
    page.line(300, 100, 280, 180, grey);
    page.line(300, 100, 320, 180, grey);
    page.line(280, 180, 320, 180, grey);
    page.setFillStyle(0);
    page.setFillColor(Qt::blue);

    // A seed on the border colour fills nothing.
    page.floodFill(300, 100, grey);
    EXPECT_EQ(countPixels(page.snapshot(), Qt::blue), 0);

    page.floodFill(300, 150, grey);
    const QImage shown = page.snapshot();
    // The lower limit catches a fill that stops after a few rows; the loop below catches one that
    // goes too far.
    EXPECT_GT(countPixels(shown, Qt::blue), 600);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (QColor(shown.pixel(x, y)) == QColor(Qt::blue)) {
                // Strictly between the two slanted sides, whose x moves 1 for 4 of y.
                const double half = (y - 100) / 4.0;
                // On row 140, half is 10, so blue is allowed for x between 289 and 311. The extra
                // pixel on each side allows for how the slanted line is rounded to whole pixels.
                ASSERT_TRUE(y > 100 && y < 180 && x > 300 - half - 1 && x < 300 + half + 1)
                    << "blue at " << x << ", " << y;
            }
    EXPECT_EQ(seen(page, 300, 179), QColor(Qt::blue));   // down to the base
    EXPECT_EQ(seen(page, 300, 190), pageTint);           // under the base
}

TEST_F(Page, FloodFillDoesNotCrossAThinDiagonal)
{
    const QColor grey(128, 128, 128);
    page.setDrawWidth(1);
    page.setFillStyle(1);
    page.box(400, 200, 500, 260, grey);
    page.line(400, 200, 500, 260, grey);
    page.setFillStyle(0);
    page.setFillColor(Qt::blue);
    page.floodFill(480, 210, grey);
    EXPECT_EQ(seen(page, 480, 210), QColor(Qt::blue));
    EXPECT_EQ(seen(page, 499, 201), QColor(Qt::blue));
    EXPECT_EQ(seen(page, 420, 250), pageTint);
    EXPECT_EQ(seen(page, 401, 259), pageTint);
    // The inside has 99 * 59 = 5841 pixels. Without the 99 or so on the diagonal, each half has
    // about 2870, which lies between the two limits; a fill that leaked through would give nearly
    // twice that.
    const int blue = countPixels(page.snapshot(), Qt::blue);
    EXPECT_GT(blue, 2700);
    EXPECT_LT(blue, 3000);   // about half of the 99 x 59 inside
}

TEST_F(Page, TheWidgetShowsTheSnapshot)
{
    page.setPicture(plainPicture({50, 40}, Qt::green));
    page.box(20, 20, 200, 100, Qt::red);
    page.printAt(30, 150, "Bonjour");
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // QImage compares unequal when the formats differ, so the grabbed image is first brought to a
    // known 32-bit format.
    const QImage shown = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, page.snapshot());
}

} // namespace
