// The first two secret pages in the miscellaneous window, as the magician opens them from
// the Secret menu and the page buttons: what they show beside the text, the timer one of
// them runs, and the colours the pages that keep or change the page style give.
#include "misc/miscwindow.h"
#include "platform/bitmaps.h"
#include "platform/controls.h"
#include "support/pixels.h"

namespace misctests {
namespace {

class SecretPagesWindowTest : public MiscWindowTest {
protected:
    QColor fond() const { return fenetre->page->snapshot().pixelColor(600, 420); }
};

TEST_F(SecretPagesWindowTest, Trick108ShowsTheTokensBeforeAndAfterSideBySide)
{
    ouvrirSecret(108, 2);
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 108 : Ordibrivane (secret, page 2/6)"));
    platform::ImageControl* apres = fenetre->card(QStringLiteral("cardjs"));
    ASSERT_NE(apres, nullptr);
    EXPECT_TRUE(apres->isVisible());
    EXPECT_EQ(apres->pos(), QPoint(350, 100));
    EXPECT_EQ(apres->size(), platform::bitmapSize(465));
    EXPECT_TRUE(fenetre->imagepage->isVisible());
    EXPECT_EQ(fenetre->imagepage->pos() - fenetre->page->pos(), QPoint(70, 100));
    // Any other page takes both away.
    menu(QStringLiteral("SECRETPAGE1"));
    EXPECT_FALSE(apres->isVisible());
    EXPECT_FALSE(fenetre->imagepage->isVisible());
}

TEST_F(SecretPagesWindowTest, Trick114ShowsTheTokenBesideThePageAndTheWordOnIt)
{
    ouvrirSecret(114, 1);
    platform::ImageControl* mot = fenetre->card(QStringLiteral("cardjs"));
    ASSERT_NE(mot, nullptr);
    EXPECT_TRUE(mot->isVisible());
    EXPECT_EQ(mot->geometry(), QRect(QPoint(498, 230), platform::bitmapSize(480)));
    EXPECT_TRUE(fenetre->imagepage->isVisible());
    EXPECT_EQ(fenetre->imagepage->pos() - fenetre->page->pos(), QPoint(498, 60));
}

TEST_F(SecretPagesWindowTest, Trick40SecondPageRunsTheTimerOfItsMedallion)
{
    ouvrirSecret(40, 1);
    EXPECT_FALSE(fenetre->Timer1->isEnabled()) << "the page reset stops the timer";
    pageSuivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 40 : Réincarnation psychique (secret, page 2/5)"));
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    // The medallion: black rim, pale yellow face.
    const QImage page = fenetre->page->snapshot();
    EXPECT_EQ(page.pixelColor(283 - 37, 108), QColor(0, 0, 0));
    EXPECT_EQ(page.pixelColor(283, 108 + 10), QColor(255, 255, 145));
    // The sentence that introduces it ends before it: no text on it or its shadow.
    EXPECT_EQ(testsupport::countColour(page, QRect(283 - 45, 108 - 24, 95, 52), testsupport::kPageTextColour), 0);
    EXPECT_GT(textPixels(84, 136), 0);
    pagePrecedente();
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
}

TEST_F(SecretPagesWindowTest, Trick19VariantKeepsThePageColourOfTheScreenBefore)
{
    menu(QStringLiteral("TOURSTOUR19"));
    menu(QStringLiteral("SECRETPAGE2"));
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 19 : Voulez-vous jouer avec les additions ? (secret, page 2/3)"));
    EXPECT_EQ(fond(), QColor(255, 255, 255));
    menu(QStringLiteral("EFFETPAGE1"));
    EXPECT_EQ(fond(), QColor(255, 255, 250));
    menu(QStringLiteral("SECRETPAGE2"));
    EXPECT_EQ(fond(), QColor(255, 255, 250)) << "the variant keeps the effect page's colour";
    pagePrecedente();
    EXPECT_EQ(fond(), QColor(255, 255, 255)) << "secret page 1 is white again";
}

TEST_F(SecretPagesWindowTest, Trick51SecretPageHasTheEffectPagesColour)
{
    ouvrirSecret(51, 1);
    EXPECT_EQ(fond(), QColor(255, 255, 250));
    ouvrirSecret(50, 1);
    EXPECT_EQ(fond(), QColor(255, 255, 255));
}

} // namespace
} // namespace misctests
