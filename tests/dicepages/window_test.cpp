// The dice window's text pages driven as the magician drives them: the Effet, Secret and
// bibliography items, the left panel's Effet and Secret buttons, the page buttons, the
// messages while no trick runs, and the confidentiality lock.
#include "app/lock.h"
#include "dicepages.h"
#include "platform/bitmaps.h"
#include "support/mouse.h"
#include "support/pixels.h"
#include <QAction>
#include <QMenu>
#include <QFontMetrics>
#include <QRegularExpression>

using app::pages::PageKind;
using dicepages::DiceWindowTest;

namespace {

// Drives one open dice window through its menu items, left panel buttons and page buttons, and
// reads the result back from its state. A test usually opens a trick with ouvrirTour, chooses an
// item with menu, then checks the caption, the heading in titrepage and the messages. What is
// drawn is checked on snapshots, either by looking for the text colour or red inside kBody or by
// comparing the whole picture before and after an action. takeInformation hands over the messages
// gathered so far and clears them, so each check starts from none.
const QColor kTextColour(78, 118, 112);
const QColor kRed(255, 0, 0);

// The number is ignored for a bibliography, which has a single menu item.
QString itemOf(PageKind kind, int k)
{
    switch (kind) {
    case PageKind::Effect: return QStringLiteral("EFFETPAGE%1").arg(k);
    case PageKind::Secret: return QStringLiteral("SECRETPAGE%1").arg(k);
    case PageKind::Bibliography: return QStringLiteral("OPTIONSBIBLIO");
    }
    // The three kinds return above; this only gives the function a result for a value outside
    // them.
    return {};
}

// Below the heading band, where the page's lines go.
const QRect kBody(0, 40, 626, 390);

} // namespace

TEST_F(DiceWindowTest, EveryPageOpensFromItsMenuItemAsItsTrickGivesIt)
{
    // The same window serves all the pages, so a picture, heading or style left over from the page
    // before shows up as a failure on the next one.
    for (const dicepages::ExpectedPage& expected : dicepages::expectedPages()) {
        SCOPED_TRACE(expected.caption);
        ouvrirTour(expected.trick);
        menu(itemOf(expected.kind, expected.k));
        EXPECT_TRUE(takeInformation().isEmpty());
        EXPECT_EQ(legende(), QString::fromUtf8(expected.caption));
        EXPECT_EQ(fenetre->titrepage, QString::fromUtf8(expected.heading));
        EXPECT_EQ(fenetre->stylepage, QString::fromUtf8(expected.style));
        // The code is the letter A and the trick number, "A26" for trick 26.
        EXPECT_EQ(fenetre->codetour, QStringLiteral("A%1").arg(expected.trick));
        // The dice of the trick screen are gone.
        EXPECT_FALSE(fenetre->dice1->isVisible());
        EXPECT_FALSE(fenetre->Image1->isVisible());

        if (expected.pictures.isEmpty()) {
            EXPECT_FALSE(fenetre->imagepage->isVisible());
        } else {
            // The entry is {bitmap, dx, dy}: the first number gives the expected size, the other
            // two the offset. The window has one picture control, so only the first entry is
            // compared.
            const QList<int>& picture = expected.pictures.front();
            ASSERT_TRUE(fenetre->imagepage->isVisible());
            EXPECT_EQ(imagepageOffset(), QPoint(picture[1], picture[2]));
            EXPECT_EQ(fenetre->imagepage->size(), platform::bitmapSize(picture[0]));
        }

        const QImage vue = fenetre->page->snapshot();
        const QString shape = QString::fromUtf8(expected.shape);
        // A run of text lines appears as a number: "4 F B 9" has digits and the text colour must
        // be found, while an empty shape or a lone "F" has none and the colour must be absent.
        const bool hasText = shape.contains(QRegularExpression(QStringLiteral("\\d")));
        EXPECT_EQ(testsupport::hasColour(vue, kBody, kTextColour), hasText);
        // A worked example stands in red under the heading.
        EXPECT_EQ(testsupport::hasColour(vue, kBody, kRed), expected.extras.contains(QStringLiteral("font Courier New 255,0,0")));
    }
}

TEST_F(DiceWindowTest, LinesStartAtTheirPagesColumn)
{
    // Effect pages at column 5, secret pages at column 3, N°83's secret pages at column 5.
    struct Case { int trick; const char* item; int column; };
    const Case cases[] = {{26, "EFFETPAGE1", 5}, {106, "SECRETPAGE1", 3}, {79, "SECRETPAGE1", 3},
                          {83, "SECRETPAGE1", 5}, {83, "SECRETPAGE4", 5}, {125, "EFFETPAGE1", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " of " + std::to_string(c.trick));
        ouvrirTour(c.trick);
        menu(QString::fromLatin1(c.item));
        // Read after the page is opened, so that the width belongs to the font this page is drawn
        // with.
        const int step = QFontMetrics(fenetre->page->drawingFont()).averageCharWidth();
        // Leaves out the right 300 pixels of the body, which keeps x from 0 to 325; only the left
        // edge of the ink matters here.
        const QRect ink = testsupport::inkBounds(fenetre->page->snapshot(), kBody.adjusted(0, 0, -300, 0), Qt::white);
        // Columns count from 1, so column 5 starts four average widths in. With a width of 8 that
        // is 32, and ink from 31 to 36 is accepted.
        const int expectedLeft = (c.column - 1) * step;
        EXPECT_GE(ink.left(), expectedLeft - 1);
        // The margin is wider to the right because a letter's ink may begin a little after its
        // starting point.
        EXPECT_LE(ink.left(), expectedLeft + 4);
    }
}

TEST_F(DiceWindowTest, PageButtonsWalkTheSecretPagesOnePageAPress)
{
    // Every trick with several secret pages.
    int walks = 0;
    for (const app::TrickInfo& row : *dice::deajouerProfile().tricks) {
        const int pages = row.secretPages;
        if (pages < 2)
            continue;
        // Counts the tricks really walked, so the test cannot pass just because the loop skipped
        // every row.
        ++walks;
        SCOPED_TRACE(row.number);
        ouvrirTour(row.number);
        menu(QStringLiteral("SECRETPAGE1"));
        // Secret captions drop the part of trick 28: "La partie de dés (1/2)" becomes "La partie
        // de dés (secret, page 1/2)".
        const QString title = dicepages::trickScreenCaption(row.number).remove(QStringLiteral(" (1/2)"));
        auto caption = [&](int k) { return title + QStringLiteral(" (secret, page %1/%2)").arg(k).arg(pages); };
        // Asserted, since the walk below makes sense only from page 1.
        ASSERT_EQ(legende(), caption(1));
        pagePrecedente();   // nothing before page 1
        EXPECT_EQ(legende(), caption(1));
        for (int k = 2; k <= pages; ++k) {
            pageSuivante();
            EXPECT_EQ(legende(), caption(k));
            // The last page takes "(fin)" even when it is also the second. With four pages, 2 and
            // 3 are "(suite)" and 4 is "(fin)"; with two pages, "(suite)" does not occur.
            EXPECT_EQ(fenetre->titrepage, k == pages ? QStringLiteral("SECRET (fin) :") : QStringLiteral("SECRET (suite) :"));
        }
        pageSuivante();     // nothing after the last page
        EXPECT_EQ(legende(), caption(pages));
        for (int k = pages - 1; k >= 1; --k) {
            pagePrecedente();
            EXPECT_EQ(legende(), caption(k));
        }
        // Coming back to page 1 restores the plain heading, so the heading depends on the page
        // shown and not on the way it was reached.
        EXPECT_EQ(fenetre->titrepage, QStringLiteral("SECRET :"));
        // The status line names each button as it is released.
        EXPECT_EQ(fenetre->LABELPANEL3DBOTTOM->text(), QStringLiteral("Page précédente"));
    }
    EXPECT_GT(walks, 0) << "no trick with several secret pages walked";
    EXPECT_TRUE(takeInformation().isEmpty());
}

TEST_F(DiceWindowTest, PageButtonsDoNothingWherePagesHaveNoNeighbour)
{
    // Effect pages, single secret pages, a bibliography and trick screens without parts.
    struct Case { int trick; const char* item; };
    const Case cases[] = {{26, "EFFETPAGE1"}, {28, "EFFETPAGE1"}, {83, "EFFETPAGE1"}, {26, "SECRETPAGE1"},
                          {106, "SECRETPAGE1"}, {111, "SECRETPAGE1"}, {125, "SECRETPAGE1"},
                          {83, "OPTIONSBIBLIO"}, {79, nullptr}, {125, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.trick) + " " + (c.item ? c.item : "trick screen"));
        ouvrirTour(c.trick);
        // A null item stays on the trick screen that ouvrirTour has just opened.
        if (c.item)
            menu(QString::fromLatin1(c.item));
        const QString caption = legende();
        const QString heading = fenetre->titrepage;
        // The snapshot catches a redraw that leaves the caption and the heading as they were.
        const QImage vue = fenetre->page->snapshot();
        pageSuivante();
        pagePrecedente();
        EXPECT_EQ(legende(), caption);
        EXPECT_EQ(fenetre->titrepage, heading);
        EXPECT_EQ(fenetre->page->snapshot(), vue);
    }
    EXPECT_TRUE(takeInformation().isEmpty());
}

TEST_F(DiceWindowTest, LeftPanelEffetAndSecretButtonsOpenPageOne)
{
    ouvrirTour(79);
    testsupport::clickCentre(fenetre->Command3DLEFT[0]);
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 79 : Prophétie avec trois dés (effet, page 1/1)"));
    // Pressed while the effect page is shown, so the secret page must open directly over it,
    // without a return to the trick screen.
    testsupport::clickCentre(fenetre->Command3DLEFT[1]);
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 79 : Prophétie avec trois dés (secret, page 1/3)"));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("SECRET :"));
}

TEST_F(DiceWindowTest, BibliographyKeepsTheCaptionOfTheScreenItReplaces)
{
    ouvrirTour(28);
    menu(QStringLiteral("OPTIONSBIBLIO"));
    // The part number stays in the caption because the bibliography brings none of its own and
    // trick 28 was showing its first part.
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 28 : La partie de dés (1/2)"));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("BIBLIOGRAPHIE :"));
    EXPECT_EQ(fenetre->stylepage, QStringLiteral("EF"));
    EXPECT_FALSE(fenetre->imagepage->isVisible());
    EXPECT_TRUE(testsupport::hasColour(fenetre->page->snapshot(), kBody, kTextColour));
    // The dice game's part change does not draw over the bibliography's text.
    pageSuivante();
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("BIBLIOGRAPHIE :"));
    EXPECT_FALSE(fenetre->dice1->isVisible());

    // From a secret page it keeps the secret page's caption.
    ouvrirTour(83);
    menu(QStringLiteral("SECRETPAGE3"));
    menu(QStringLiteral("OPTIONSBIBLIO"));
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 83 : Le premier arrivé à 80 (secret, page 3/4)"));
    // Page 3 of trick 83 has a picture, so this shows that the bibliography takes it down.
    EXPECT_FALSE(fenetre->imagepage->isVisible());

    // A trick without a bibliography leaves the screen as it was.
    ouvrirTour(79);
    menu(QStringLiteral("EFFETPAGE1"));
    menu(QStringLiteral("OPTIONSBIBLIO"));
    // The command is triggered although trick 79 has no bibliography; it must do nothing, not even
    // show a message.
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("EFFET :"));
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 79 : Prophétie avec trois dés (effet, page 1/1)"));
    EXPECT_TRUE(takeInformation().isEmpty());
}

TEST_F(DiceWindowTest, WithoutATrickEachPageItemSaysSo)
{
    struct Case { const char* item; const char* message; bool welcomeStays; };
    const Case cases[] = {
        {"EFFETPAGE1", "Vous devez démarrer un tour de brivane pour afficher les pages EFFET.", true},
        {"SECRETPAGE1", "Vous devez démarrer un tour de brivane pour afficher les pages SECRET.", true},
        {"SECRETPAGE3", "Vous devez démarrer un tour de brivane pour afficher les pages SECRET.", true},
        {"SECRETPAGE5", "Vous devez démarrer un tour de brivane pour afficher les pages SECRET.", true},
        {"OPTIONSBIBLIO", "Vous devez démarrer un tour de brivane pour afficher cette rubrique.", false},
    };
    // With no trick running, the caption must stay the one the window opened with through all the
    // cases.
    const QString caption = legende();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        fenetre->imagepage->show();   // the welcome picture, as the window opens
        menu(QString::fromLatin1(c.item));
        // Exactly one dialog per case. This holds on each round only because takeInformation
        // clears the list, which is also why the title is read before it is called.
        ASSERT_EQ(dialogs.calls().size(), 1u);
        EXPECT_EQ(dialogs.lastCall().title, QStringLiteral("Information!"));
        EXPECT_EQ(takeInformation(), QStringList{QString::fromUtf8(c.message)});
        // The bibliography item hides the picture even though it has no page to show; the effect
        // and secret items leave it alone.
        EXPECT_EQ(fenetre->imagepage->isVisible(), c.welcomeStays);
        EXPECT_EQ(legende(), caption);
        // The code "0" means that no trick is running, and a refused command must not change it.
        EXPECT_EQ(fenetre->codetour, QStringLiteral("0"));
    }
    // The left panel's buttons say the same.
    testsupport::clickCentre(fenetre->Command3DLEFT[0]);
    testsupport::clickCentre(fenetre->Command3DLEFT[1]);
    // The two clicks are read together, so their messages must come in the order of the clicks.
    EXPECT_EQ(takeInformation(),
              QStringList({QStringLiteral("Vous devez démarrer un tour de brivane pour afficher les pages EFFET."),
                           QStringLiteral("Vous devez démarrer un tour de brivane pour afficher les pages SECRET.")}));
    // The page buttons say nothing.
    pageSuivante();
    pagePrecedente();
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(DiceWindowTest, WelcomePictureStaysBesideTheMessageAsTheWindowOpens)
{
    // Relies on the state the window opens in; nothing here shows the picture first.
    ASSERT_TRUE(fenetre->imagepage->isVisible());
    menu(QStringLiteral("EFFETPAGE1"));
    EXPECT_TRUE(fenetre->imagepage->isVisible());
    menu(QStringLiteral("OPTIONSBIBLIO"));
    EXPECT_FALSE(fenetre->imagepage->isVisible());
    // Clears the two messages, which are not what this test checks.
    takeInformation();
}

TEST_F(DiceWindowTest, SecretPageFiveIsNoPageOfAnyTrick)
{
    ouvrirTour(83);
    menu(QStringLiteral("SECRETPAGE2"));
    const QString caption = legende();
    const QImage vue = fenetre->page->snapshot();
    // The item exists but is hidden, and the next line triggers it all the same to show that it
    // has no effect.
    EXPECT_FALSE(fenetre->item(QStringLiteral("SECRETPAGE5"))->isVisible());
    menu(QStringLiteral("SECRETPAGE5"));
    EXPECT_EQ(legende(), caption);
    // Page 2 of four is still shown, hence "(suite)".
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("SECRET (suite) :"));
    EXPECT_EQ(fenetre->page->snapshot(), vue);
    EXPECT_TRUE(takeInformation().isEmpty());
}

TEST_F(DiceWindowTest, LockKeepsEverySecretPageOutOfReach)
{
    ouvrirTour(83);
    // Page 2 of four has a neighbour on each side, so both page buttons would have somewhere to go
    // without the lock.
    menu(QStringLiteral("SECRETPAGE2"));   // shown before the lock goes on
    // Called without naming a window; the one already open must follow at once, as the two checks
    // below show.
    app::lockSecrets();
    EXPECT_FALSE(fenetre->Command3DLEFT[1]->isEnabled());
    EXPECT_FALSE(fenetre->SECRET->menuAction()->isEnabled());

    const QString caption = legende();
    pageSuivante();
    pagePrecedente();
    EXPECT_EQ(legende(), caption) << "the page buttons reached a secret page";
    menu(QStringLiteral("SECRETPAGE3"));
    // The lock blocks the way to other secret pages but does not close the one already on screen,
    // so page 2 keeps its caption.
    EXPECT_EQ(legende(), caption);

    // On a trick screen too, and through every other secret road.
    ouvrirTour(79);
    menu(QStringLiteral("SECRETPAGE1"));
    testsupport::clickCentre(fenetre->Command3DLEFT[1]);
    // A trick screen's caption has no page part and its heading is empty, so these two lines prove
    // that neither road opened a page.
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 79 : Prophétie avec trois dés"));
    EXPECT_EQ(fenetre->titrepage, QString());
    // The effect page and the bibliography stay open to all.
    menu(QStringLiteral("EFFETPAGE1"));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("EFFET :"));
    EXPECT_TRUE(takeInformation().isEmpty());
}

TEST_F(DiceWindowTest, Trick28PartsAndSecretPagesShareThePageButtonsOneScreenAPress)
{
    const QString part1 = QStringLiteral("Tour N° 28 : La partie de dés (1/2)");
    const QString part2 = QStringLiteral("Tour N° 28 : La partie de dés (2/2)");
    ouvrirTour(28);
    // On the trick screen the page buttons change the part, and they stop at either end instead of
    // going round.
    pageSuivante();
    EXPECT_EQ(legende(), part2);
    pageSuivante();
    EXPECT_EQ(legende(), part2);
    pagePrecedente();
    EXPECT_EQ(legende(), part1);
    // From the secret pages the same buttons never fall back on the parts.
    menu(QStringLiteral("SECRETPAGE2"));
    // One press moves one screen, from secret page 2 to 1.
    pagePrecedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 28 : La partie de dés (secret, page 1/2)"));
    pagePrecedente();
    // Page 1 is the end of the road here: a second press must not go on to part 1 of the game,
    // although the same button reaches it from part 2.
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 28 : La partie de dés (secret, page 1/2)"));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("SECRET :"));
}
