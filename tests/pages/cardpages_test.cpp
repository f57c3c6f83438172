// The card window's text pages and navigation, driven as the magician drives them: menu
// items, F8/F9, the left panel's buttons and the restart button.
#include "app/pages/pagelibrary.h"
#include "cards/cartes.h"
#include "cards/cartespages.h"
#include "cards/tricktable.h"
#include "platform/bitmaps.h"
#include "support/mouse.h"
#include "support/pixels.h"
#include "support/pagewindowtest.h"
#include <QAction>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The %1 stays open so each check can fill in its page: arg(3) gives "(secret, page 3/5)". The
// caption thus carries both the position and the page count, and the navigation checks rely on it.
const QString kCaption52 = QStringLiteral("Tour N° 52 : Le pouvoir de la pensée (secret, page %1/5)");

// The card window opened for its pages; the starts' opening questions are answered Cancel.
class CardPagesTest : public testsupport::PageWindowTest<cards::Cartes, app::WindowId::Cartes> {};

} // namespace

// Walks the five secret pages forward and back with the page buttons, pressing once more at either
// end to show that the position stays within 1 to 5.
TEST_F(CardPagesTest, Trick52SecretRoadFromPageOneToFiveAndBack)
{
    demarrer(52);
    // Taking the messages also empties the record, so the emptiness check that ends this test
    // covers the page moves alone and not what starting the trick raised.
    takeInformation();
    menu(QStringLiteral("SECRETPAGE1"));

    EXPECT_EQ(legende(), kCaption52.arg(1));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("SECRET :"));
    EXPECT_EQ(fenetre->stylepage, QStringLiteral("ST"));
    EXPECT_EQ(fenetre->codetour, QStringLiteral("A52"));
    ASSERT_TRUE(fenetre->imagepage->isVisible());
    EXPECT_EQ(imagepageOffset(), QPoint(160, 340));
    EXPECT_EQ(fenetre->imagepage->size(), platform::bitmapSize(347));
    // The lines are printed in the text colour under the heading, at column 3.
    const QImage vue = fenetre->page->snapshot();
    EXPECT_TRUE(testsupport::hasColour(vue, QRect(0, 40, 200, 260), QColor(78, 118, 112)))
        << "no line printed on secret page 1";

    // Pages 3 and 5 have no picture, so their offset is left empty and is never compared. The
    // heading reads "(suite)" on the middle pages and "(fin)" on the last.
    struct Step { int page; const char* heading; QPoint picture; bool hasPicture; };
    const Step steps[] = {
        {2, "SECRET (suite) :", {140, 160}, true},
        {3, "SECRET (suite) :", {}, false},
        {4, "SECRET (suite) :", {160, 67}, true},
        {5, "SECRET (fin) :", {}, false},
    };
    // Each row follows exactly one press from the page before, so the rows must stay consecutive
    // and start at page 2.
    for (const Step& step : steps) {
        pageSuivante();
        SCOPED_TRACE(step.page);
        EXPECT_EQ(legende(), kCaption52.arg(step.page));
        EXPECT_EQ(fenetre->titrepage, QString::fromUtf8(step.heading));
        EXPECT_EQ(fenetre->imagepage->isVisible(), step.hasPicture);
        if (step.hasPicture) {
            EXPECT_EQ(imagepageOffset(), step.picture);
        }
    }
    pageSuivante();                         // past the last page: nothing
    EXPECT_EQ(legende(), kCaption52.arg(5));
    for (int k = 4; k >= 1; --k) {
        pagePrecedente();
        EXPECT_EQ(legende(), kCaption52.arg(k));
    }
    pagePrecedente();                       // before the first page: nothing
    EXPECT_EQ(legende(), kCaption52.arg(1));
    // Running past either end of the pages is silent, unlike F8 and F9 at the ends of the trick
    // list, which each raise a message.
    EXPECT_TRUE(takeInformation().isEmpty());
}

// With a single effect page, the first page is also the last, so both buttons meet their limit at
// once and the caption must not move.
TEST_F(CardPagesTest, Trick52EffectPageAndThePageButtonsDoNothingThere)
{
    demarrer(52);
    menu(QStringLiteral("EFFETPAGE1"));
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 52 : Le pouvoir de la pensée (effet, page 1/1)"));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("EFFET :"));
    EXPECT_EQ(fenetre->stylepage, QStringLiteral("EF"));
    EXPECT_EQ(imagepageOffset(), QPoint(80, 230));
    pageSuivante();
    pagePrecedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 52 : Le pouvoir de la pensée (effet, page 1/1)"));
}

TEST_F(CardPagesTest, F9AndF8WalkEveryTrickWithTheEndMessages)
{
    const app::TrickTable& table = cards::trickTable();
    // The walk starts on the first entry of the table, so that F8 can be tried at that end before
    // F9 goes through the rest.
    demarrer(table.front().number);
    takeInformation();

    QTest::keyClick(fenetre, Qt::Key_F8);
    EXPECT_EQ(takeInformation(), QStringList{QStringLiteral("Ce tour est le premier de la liste. ")});
    EXPECT_EQ(fenetre->codetour, table.front().code());

    // Starts at 1 because entry 0 is already running. The assertion stops the test at the first
    // wrong step, since one missed move would shift every later comparison.
    for (size_t p = 1; p < table.size(); ++p) {
        QTest::keyClick(fenetre, Qt::Key_F9);
        ASSERT_EQ(fenetre->codetour, table[p].code()) << "one F9 moves one trick";
        // Without this, messages raised along the way would still be recorded when the end-of-list
        // message is compared as the only one.
        dialogs.clear();   // the starts' own questions
    }
    QTest::keyClick(fenetre, Qt::Key_F9);
    EXPECT_EQ(takeInformation(), QStringList{QStringLiteral("Ce tour est le dernier de la liste. ")});
    EXPECT_EQ(fenetre->codetour, table.back().code());

    // The walk went through the table: every trick the window has pages for must be in it.
    std::vector<int> walked = testsupport::trickNumbers(table);
    std::vector<int> withPages;
    for (const app::pages::TrickPages* trick : app::pages::PageLibrary::program().tricks(QStringLiteral("cards")))
        withPages.push_back(trick->trick);
    // Only the walked numbers are sorted, so the equality also needs the library to give its card
    // tricks in ascending order. It fails both for a trick with pages that is not in the table and
    // for a table entry without pages.
    std::sort(walked.begin(), walked.end());
    EXPECT_EQ(walked, withPages);

    // The test decrements p before the body runs: with three entries p starts at 2 and the body
    // sees 1, then 0. This counts down to the first entry without the unsigned index wrapping
    // inside the body.
    for (size_t p = table.size() - 1; p-- > 0;) {
        QTest::keyClick(fenetre, Qt::Key_F8);
        ASSERT_EQ(fenetre->codetour, table[p].code()) << "one F8 moves one trick";
        dialogs.clear();
    }
}

TEST_F(CardPagesTest, PanelTrickButtonsAndRestartFromAPage)
{
    demarrer(89);
    // Going from 89 to 91 shows that the button follows the table's order instead of adding one to
    // the number.
    testsupport::clickCentre(fenetre->Command3DLEFT[3]);          // the last trick directly in the list
    EXPECT_EQ(fenetre->codetour, QStringLiteral("A91"));
    testsupport::clickCentre(fenetre->Command3DLEFT[2]);
    EXPECT_EQ(fenetre->codetour, QStringLiteral("A89"));

    demarrer(52);
    menu(QStringLiteral("SECRETPAGE3"));
    dialogs.clear();
    // Leaving the page for the trick's screen drops the "(secret, page …)" part of the caption,
    // which is how the return is recognised.
    testsupport::clickCentre(fenetre->AFFICHERTOUR);
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 52 : Le pouvoir de la pensée"));
    EXPECT_EQ(fenetre->AFFICHERTOUR->bitmapNumber(), 159);
    // The restart left the secret pages, so one is opened again to have F9 pressed from a page.
    menu(QStringLiteral("SECRETPAGE3"));
    QTest::keyClick(fenetre, Qt::Key_F9);  // from a secret page to the next trick's screen
    EXPECT_EQ(fenetre->codetour, QStringLiteral("A53"));
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 53 : Le tour des 12 cartes"));
}

TEST_F(CardPagesTest, WithNoTrickRunning)
{
    // The code "0" marks that no trick is running; everything below depends on the window opening
    // in that state.
    ASSERT_EQ(fenetre->codetour, QStringLiteral("0"));
    // Kept to compare at the very end, after all the refused commands, none of which may alter the
    // caption.
    const QString caption = legende();

    QTest::keyClick(fenetre, Qt::Key_F8);
    QTest::keyClick(fenetre, Qt::Key_F9);
    testsupport::clickCentre(fenetre->Command3DLEFT[2]);
    testsupport::clickCentre(fenetre->Command3DLEFT[3]);
    pageSuivante();
    pagePrecedente();
    EXPECT_TRUE(dialogs.calls().empty()) << "trick and page buttons are silent with no trick";

    // The picture is made visible first, otherwise the check that this item leaves it alone would
    // prove nothing.
    fenetre->imagepage->show();                  // the welcome picture
    menu(QStringLiteral("EFFETPAGE2"));
    EXPECT_EQ(takeInformation(),
              QStringList{QStringLiteral("Vous devez démarrer un tour de brivane pour afficher les pages EFFET.")});
    EXPECT_TRUE(fenetre->imagepage->isVisible()) << "Effet page 2 leaves the picture beside the page";

    struct Case { const char* item; const char* message; };
    // These items refuse with a message and also hide the picture, which is why the second effect
    // page, which leaves it showing, is tested apart from them.
    const Case cases[] = {
        {"EFFETPAGE1", "Vous devez démarrer un tour de brivane pour afficher les pages EFFET."},
        {"SECRETPAGE1", "Vous devez démarrer un tour de brivane pour afficher les pages SECRET."},
        {"SECRETPAGE8", "Vous devez démarrer un tour de brivane pour afficher les pages SECRET."},
        {"OPTIONSBIBLIO", "Vous devez démarrer un tour de brivane pour afficher cette rubrique."},
    };
    for (const Case& c : cases) {
        // Shown again on each pass because the item before has just hidden it; each case must do
        // its own hiding.
        fenetre->imagepage->show();
        menu(QString::fromUtf8(c.item));
        EXPECT_EQ(takeInformation(), QStringList{QString::fromUtf8(c.message)}) << c.item;
        EXPECT_FALSE(fenetre->imagepage->isVisible()) << c.item;
    }

    testsupport::clickCentre(fenetre->AFFICHERTOUR);
    EXPECT_EQ(takeInformation(),
              QStringList{QStringLiteral("Vous devez démarrer un tour de brivane pour afficher le contenu.")});
    // The button keeps the same picture number as after a successful restart, so a refused click
    // leaves no different face on it.
    EXPECT_EQ(fenetre->AFFICHERTOUR->bitmapNumber(), 159);
    EXPECT_EQ(legende(), caption);
    EXPECT_EQ(fenetre->codetour, QStringLiteral("0"));
}

TEST_F(CardPagesTest, PagesNotWrittenYetShowTheirCaptionAndHeading)
{
    demarrer(80);
    menu(QStringLiteral("SECRETPAGE2"));
    pageSuivante();                              // page 3 has no menu item on N°80
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 80 : La pyramide du cartomane (secret, page 3/5)"));
    // The heading here is the plain "SECRET :" although this is page 3 of 5, so a heading cannot
    // be worked out from the page's position.
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("SECRET :"));

    demarrer(74);
    menu(QStringLiteral("SECRETPAGE1"));
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 74 : Elimination parfaite (secret, page 1/1)"));
    // This secret page carries the style that N°52 has on its effect page, not the "ST" of that
    // trick's first secret page: the style does not follow from the kind of page.
    EXPECT_EQ(fenetre->stylepage, QStringLiteral("EF"));
    // Asking for page 2 of a trick with one secret page must leave this caption as it is.
    const QString caption = legende();
    menu(QStringLiteral("SECRETPAGE2"));         // a page the trick does not have
    EXPECT_EQ(legende(), caption);

    // The bibliography keeps the caption, so the page buttons act as on the page before.
    demarrer(12);
    menu(QStringLiteral("SECRETPAGE2"));
    menu(QStringLiteral("OPTIONSBIBLIO"));
    // Since the caption still says page 2/6, the heading is what shows here that the bibliography
    // was opened.
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("BIBLIOGRAPHIE :"));
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 12 : Ordivision (secret, page 2/6)"));
    pageSuivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 12 : Ordivision (secret, page 3/6)"));
}
