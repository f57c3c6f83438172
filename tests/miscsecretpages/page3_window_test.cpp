// The third secret pages in the miscellaneous window, as the magician opens them from the
// Secret menu and walks to them with the page buttons: captions, the text printed on the
// page, and what the pages that draw or show a picture put on the screen.
#include "misc/miscwindow.h"
#include "secretpages.h"
#include "app/pages/pageplace.h"
#include "platform/bitmaps.h"
#include "platform/controls.h"
#include "support/pageshape.h"
#include <QTest>

namespace misctests {
namespace {

using app::pages::PageKind;

class SecretPage3WindowTest : public MiscWindowTest {
protected:
    static QString legendeDe(int tour, int k)
    {
        const auto* trick = app::pages::PageLibrary::program().find(QStringLiteral("misc"), tour);
        return trick ? app::pages::placeOf(*trick, PageKind::Secret, k).caption.value_or(QString()) : QString();
    }
};

// Every trick with a third secret page: the Secret item, and the page buttons from the
// second page and back, show it with its text.
TEST_F(SecretPage3WindowTest, ThirdPageIsReachedByTheMenuAndThePageButtons)
{
    for (const app::pages::TrickPages* trick : miscTricks()) {
        if (trick->secretPages < 3)
            continue;
        SCOPED_TRACE(trick->trick);
        ouvrirSecret(trick->trick, 3);
        EXPECT_EQ(legende(), legendeDe(trick->trick, 3));
        if (!testsupport::textLinesOf(secretPage(trick->trick, 3)).isEmpty()) {
            EXPECT_GT(textPixels(40, 400), 100) << "the page's lines are printed";
        }
        pagePrecedente();
        EXPECT_EQ(legende(), legendeDe(trick->trick, 2));
        pageSuivante();
        EXPECT_EQ(legende(), legendeDe(trick->trick, 3));
    }
}

// N°14: the page's table numbers the squares as the trick screen colours them, by the
// colour code of the first secret page.
TEST_F(SecretPage3WindowTest, Trick14TableNumbersTheSquaresOfTheScreen)
{
    const std::map<int, QColor> code = {
        {1, QColor(0, 0, 255)},     {2, QColor(78, 118, 112)},  {3, QColor(255, 255, 20)}, {4, QColor(255, 0, 0)},
        {5, QColor(128, 255, 0)},   {6, QColor(0, 128, 0)},     {7, QColor(255, 128, 192)}, {8, QColor(190, 190, 190)},
        {9, QColor(255, 128, 0)},   {10, QColor(128, 0, 128)},  {11, QColor(128, 64, 0)},  {12, QColor(0, 0, 0)}};
    menu(QStringLiteral("TOURSTOUR14"));
    const QImage ecran = fenetre->page->snapshot();
    int numbers = 0;
    for (const app::pages::PageItem& item : secretPage(14, 3).items) {
        const auto* text = std::get_if<app::pages::PositionedText>(&item);
        if (!text)
            continue;
        const int c = (text->x - 264) / 20;
        const int r = (text->y - 122) / 20;
        ASSERT_TRUE(c >= 0 && c < 4 && r >= 0 && r < 3) << text->x << "," << text->y;
        // The square at row r, column c of the screen, away from the dot's path.
        EXPECT_EQ(ecran.pixelColor(100 + 100 * c + 5, 70 + 100 * r + 5), code.at(text->text.trimmed().toInt()))
            << "row " << r << " column " << c;
        ++numbers;
    }
    EXPECT_EQ(numbers, 12);
    menu(QStringLiteral("SECRETPAGE3"));
    // The black cell outlines are drawn.
    EXPECT_EQ(fenetre->page->snapshot().pixelColor(260, 130), QColor(0, 0, 0));
}

// N°40: the medallion with the red border that the count starts from.
TEST_F(SecretPage3WindowTest, Trick40DrawsTheRedBorderedMedallion)
{
    ouvrirSecret(40, 3);
    const QImage page = fenetre->page->snapshot();
    EXPECT_EQ(page.pixelColor(283, 308), QColor(255, 255, 145));
    EXPECT_EQ(page.pixelColor(283 - 38, 308), QColor(255, 0, 0));
    EXPECT_EQ(page.pixelColor(283 + 44, 313), QColor(192, 192, 192));
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
}

// N°17: the two counters as the screen shows them, one green with its black centre.
TEST_F(SecretPage3WindowTest, Trick17DrawsTheBlueAndTheGreenCounter)
{
    ouvrirSecret(17, 3);
    const QImage page = fenetre->page->snapshot();
    EXPECT_EQ(page.pixelColor(153 - 20, 215), QColor(128, 128, 255));
    EXPECT_EQ(page.pixelColor(473 - 20, 215), QColor(0, 255, 0));
    EXPECT_EQ(page.pixelColor(473, 212), QColor(0, 0, 0));
}

// N°49: pressing on the curtain opens it only while this page is shown.
TEST_F(SecretPage3WindowTest, Trick49CurtainOpensWhilePressed)
{
    ouvrirSecret(49, 3);
    ASSERT_TRUE(fenetre->imagepage->isVisible());
    EXPECT_EQ(fenetre->imagepage->pos() - fenetre->page->pos(), QPoint(144, 170));
    auto montre = [this](int bitmap) {
        return fenetre->imagepage->picture() == platform::bitmap(bitmap).convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_EQ(fenetre->imagepage->size(), QSize(90, 90));
    EXPECT_TRUE(montre(103));
    testsupport::pressOver(fenetre, fenetre->imagepage);
    EXPECT_TRUE(montre(105));
    testsupport::releaseOver(fenetre, fenetre->imagepage);
    EXPECT_TRUE(montre(103));
}

// N°19: the second variant keeps the page colour of the screen shown before it.
TEST_F(SecretPage3WindowTest, Trick19SecondVariantKeepsThePageColour)
{
    menu(QStringLiteral("TOURSTOUR19"));
    menu(QStringLiteral("SECRETPAGE3"));
    EXPECT_EQ(fenetre->page->snapshot().pixelColor(600, 420), QColor(255, 255, 255));
    menu(QStringLiteral("EFFETPAGE1"));
    menu(QStringLiteral("SECRETPAGE3"));
    EXPECT_EQ(fenetre->page->snapshot().pixelColor(600, 420), QColor(255, 255, 250));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("VARIANTE 2 :"));
}

// N°95: the page without a heading leaves the trick's item ticked.
TEST_F(SecretPage3WindowTest, Trick95KeepsItsItemTicked)
{
    ouvrirSecret(95, 3);
    EXPECT_TRUE(fenetre->titrepage.isEmpty());
    EXPECT_EQ(coches(), QStringList{QStringLiteral("95")});
    const QImage page = fenetre->page->snapshot();
    EXPECT_EQ(page.pixelColor(80, 60), QColor(255, 255, 0)) << "a match's body";
    EXPECT_EQ(page.pixelColor(80, 20), QColor(255, 0, 0)) << "its head";
    EXPECT_EQ(page.pixelColor(55, 50), QColor(20, 20, 255)) << "the match taken away";
}

// N°134: the cue icon of place k, bitmap 499 + k at its own size, under its label; a click
// on an icon changes nothing.
TEST_F(SecretPage3WindowTest, Trick134ShowsTheNineCueIcons)
{
    ouvrirSecret(134, 3);
    const QStringList images = {"cardjd", "cardkc", "cardqd", "cardjh", "cardkh", "cardqh", "cardjs", "cardks", "cardqs"};
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        platform::ImageControl* image = fenetre->card(images[k - 1]);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->isVisible());
        const int r = (k - 1) / 3, c = (k - 1) % 3;
        EXPECT_EQ(image->geometry(), QRect(QPoint(100 * c, 140 + 100 * r), QSize(27, 27)));
        EXPECT_EQ(platform::bitmapSize(499 + k), QSize(27, 27));
        EXPECT_EQ(image->picture().convertToFormat(QImage::Format_ARGB32),
                  platform::bitmap(499 + k).convertToFormat(QImage::Format_ARGB32));
    }
    const QImage avant = fenetre->page->snapshot();
    testsupport::clickOver(fenetre, fenetre->card(QStringLiteral("cardkh")));
    EXPECT_EQ(legende(), legendeDe(134, 3));
    EXPECT_EQ(fenetre->page->snapshot(), avant);
    EXPECT_TRUE(fenetre->card(QStringLiteral("cardkh"))->isVisible());
    // Any other page takes them away.
    menu(QStringLiteral("SECRETPAGE2"));
    EXPECT_FALSE(fenetre->card(QStringLiteral("cardkh"))->isVisible());
}

// N°112: the case of envelopes whole, at its own size, above the labels.
TEST_F(SecretPage3WindowTest, Trick112ShowsTheCaseWhole)
{
    ouvrirSecret(112, 3);
    ASSERT_TRUE(fenetre->imagepage->isVisible());
    EXPECT_EQ(fenetre->imagepage->geometry().size(), QSize(266, 152));
    EXPECT_EQ(fenetre->imagepage->pos() - fenetre->page->pos(), QPoint(100, 100));
}

} // namespace
} // namespace misctests
