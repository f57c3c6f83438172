// Secret pages 4 to 10 in the miscellaneous window: every one is reached from the Secret
// menu where the trick's start shows its item, and by the page buttons from the page before
// and after it (N°105's last two by the buttons alone); what the pages show beside the text.
#include "misc/miscwindow.h"
#include "misc/tours/tour110.h"
#include "secretpages.h"
#include "platform/bitmaps.h"
#include "platform/controls.h"

namespace misctests {
namespace {

class LateSecretPagesWindowTest : public MiscWindowTest {
protected:
    QString caption(int trick, int k, int n) const
    {
        return QStringLiteral("Tour N° %1 : %2 (secret, page %3/%4)").arg(trick).arg(title(trick)).arg(k).arg(n);
    }
    static QString title(int trick)
    {
        for (const app::TrickInfo& row : misc::trickTable())
            if (row.number == trick) {
                QString start = row.startCaption;
                start.remove(QRegularExpression(QStringLiteral(" \\(\\d/\\d\\)$")));
                return start.mid(start.indexOf(QStringLiteral(" : ")) + 3);
            }
        return {};
    }
};

TEST_F(LateSecretPagesWindowTest, MenuItemsCarryTheirCaptions)
{
    EXPECT_EQ(item(QStringLiteral("SECRETPAGE4"))->text(), QStringLiteral("Page 4 "));
    EXPECT_EQ(item(QStringLiteral("SECRETPAGE5"))->text(), QStringLiteral("Page 5 "));
    EXPECT_EQ(item(QStringLiteral("SECRETPAGE6"))->text(), QStringLiteral("Page 6 "));
    for (int k = 7; k <= 10; ++k)
        EXPECT_EQ(item(QStringLiteral("SECRETPAGE%1").arg(k))->text(), QStringLiteral("Page %1").arg(k));
}

// Every page from the fourth on, by the menu where the start shows the item, then back
// down to page 4 and up again with the page buttons.
TEST_F(LateSecretPagesWindowTest, EveryLatePageIsReachedByTheMenuAndTheButtons)
{
    // Every trick with a fourth secret page: its start shows the Secret items its row
    // counts, the page buttons walk every page its file has.
    struct Case { int trick; int pages; int menuItems; };
    std::vector<Case> cases;
    for (const app::pages::TrickPages* trick : miscTricks()) {
        const app::TrickInfo* row = fenetre->trickInfo(trick->trick);
        ASSERT_NE(row, nullptr) << "N°" << trick->trick;
        if (trick->secretPages >= 4)
            cases.push_back({trick->trick, trick->secretPages, row->secretPages});
    }
    ASSERT_FALSE(cases.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trick);
        menu(QStringLiteral("TOURSTOUR%1").arg(c.trick));
        EXPECT_EQ(itemsVisibles("SECRETPAGE", 10), c.menuItems);
        for (int k = 4; k <= c.menuItems; ++k) {
            menu(QStringLiteral("SECRETPAGE%1").arg(k));
            EXPECT_EQ(legende(), caption(c.trick, k, c.pages));
        }
        menu(QStringLiteral("SECRETPAGE4"));
        for (int k = 5; k <= c.pages; ++k) {
            pageSuivante();
            EXPECT_EQ(legende(), caption(c.trick, k, c.pages));
        }
        pageSuivante();
        EXPECT_EQ(legende(), caption(c.trick, c.pages, c.pages)) << "no page after the last";
        for (int k = c.pages - 1; k >= 4; --k) {
            pagePrecedente();
            EXPECT_EQ(legende(), caption(c.trick, k, c.pages));
        }
    }
}

TEST_F(LateSecretPagesWindowTest, Trick105LastPagesByTheButtonsAlone)
{
    menu(QStringLiteral("TOURSTOUR105"));
    EXPECT_TRUE(item(QStringLiteral("SECRETPAGE4"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("SECRETPAGE5"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("SECRETPAGE6"))->isVisible());
    menu(QStringLiteral("SECRETPAGE4"));
    pageSuivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 105 : Magic-tél (secret, page 5/6)"));
    pageSuivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 105 : Magic-tél (secret, page 6/6)"));
    pagePrecedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 105 : Magic-tél (secret, page 5/6)"));
}

// N°108's last two pages: two token grids side by side, one in the page's picture, the
// other in the court-card image; any other page takes both away.
TEST_F(LateSecretPagesWindowTest, Trick108ShowsTwoDistributionsSideBySide)
{
    menu(QStringLiteral("TOURSTOUR108"));
    platform::ImageControl* droite = fenetre->card(QStringLiteral("cardjs"));
    ASSERT_NE(droite, nullptr);
    for (const auto& [page, gauche, second] : {std::tuple{5, 467, 468}, std::tuple{6, 469, 470}}) {
        menu(QStringLiteral("SECRETPAGE%1").arg(page));
        EXPECT_TRUE(fenetre->imagepage->isVisible());
        EXPECT_EQ(fenetre->imagepage->pos() - fenetre->page->pos(), QPoint(50, 100));
        EXPECT_EQ(fenetre->imagepage->size(), platform::bitmapSize(gauche));
        EXPECT_TRUE(droite->isVisible());
        EXPECT_EQ(droite->geometry(), QRect(QPoint(320, 100), platform::bitmapSize(second)));
    }
    menu(QStringLiteral("SECRETPAGE4"));
    EXPECT_FALSE(droite->isVisible());
}

// N°130: the grey, underlined Courier of the tables of page 6 does not carry over to the
// worked example of page 7, which prints in the page's own font and colour.
TEST_F(LateSecretPagesWindowTest, Trick130TablesDoNotColourTheNextPage)
{
    menu(QStringLiteral("TOURSTOUR130"));
    menu(QStringLiteral("SECRETPAGE6"));
    const QImage tables = fenetre->page->snapshot();
    pageSuivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 130 : La mémoire du calendrier (secret, page 7/10)"));
    EXPECT_EQ(fenetre->page->fontName(), QStringLiteral("Times New Roman"));
    EXPECT_FALSE(fenetre->page->fontUnderline());
    EXPECT_EQ(fenetre->page->foreColor(), QColor(78, 118, 112));
    const QImage example = fenetre->page->snapshot();
    auto count = [](const QImage& image, const QColor& colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    };
    EXPECT_GT(count(tables, QColor(128, 128, 128)), 200);
    EXPECT_EQ(count(example, QColor(128, 128, 128)), 0);
    EXPECT_GT(count(example, QColor(78, 118, 112)), 200);
}

// N°110's chart: each symbol drawn 3 pixels wide in black, the circle hollow.
TEST_F(LateSecretPagesWindowTest, Trick110ChartDrawsTheSymbolsInBlack)
{
    menu(QStringLiteral("TOURSTOUR110"));
    menu(QStringLiteral("SECRETPAGE5"));
    const QImage chart = fenetre->page->snapshot();
    EXPECT_EQ(chart.pixelColor(78 + 30, 124), QColor(0, 0, 0)) << "the circle's rim";
    EXPECT_EQ(chart.pixelColor(78 + 30, 125), QColor(0, 0, 0));
    EXPECT_EQ(chart.pixelColor(78, 124), QColor(255, 255, 255)) << "the circle is hollow";
    EXPECT_EQ(chart.pixelColor(234, 124 + 20), QColor(0, 0, 0)) << "the cross's upright";
    EXPECT_EQ(chart.pixelColor(78, 207), QColor(255, 255, 255)) << "the square is hollow";
    EXPECT_EQ(chart.pixelColor(57, 357), QColor(0, 0, 0)) << "the black swatch";
    EXPECT_EQ(chart.pixelColor(107, 357), QColor(255, 0, 0)) << "the red swatch";
}

// N°110's chart draws the eight symbols as the trick's first card shows them, pixel for pixel.
TEST_F(LateSecretPagesWindowTest, Trick110ChartShowsTheTricksFirstCard)
{
    menu(QStringLiteral("TOURSTOUR110"));
    const QImage card = fenetre->page->snapshot();
    menu(QStringLiteral("SECRETPAGE5"));
    const QImage chart = fenetre->page->snapshot();
    for (const misc::CelluleSymbole& cell : misc::listesSymboles()[0]) {
        const QPoint c(int(cell.centre.x()), int(cell.centre.y()));
        int differ = 0;
        int black = 0;
        for (int y = c.y() - 31; y <= c.y() + 31; ++y)
            for (int x = c.x() - 31; x <= c.x() + 31; ++x) {
                const bool onCard = card.pixelColor(x, y) == Qt::black;
                black += onCard;
                differ += onCard != (chart.pixelColor(x, y) == Qt::black);
            }
        EXPECT_GT(black, 100) << misc::nomSymbole(cell.symbole).toStdString();
        EXPECT_EQ(differ, 0) << misc::nomSymbole(cell.symbole).toStdString();
    }
}

} // namespace
} // namespace misctests
