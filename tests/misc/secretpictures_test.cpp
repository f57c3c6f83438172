// The pictures beside secret pages that answer the mouse: the restart button's curtain on
// the pages of N°8, 49 and 108 that teach its hidden zones, and N°120's pointer that draws
// the border of the page.
#include "miscwindow.h"
#include "platform/bitmaps.h"

namespace misctests {
namespace {

class ImagesSecretes : public MiscWindowTest {
protected:
    // The picture the page shows beside its text, at its place; laid here when the page
    // does not lay it itself.
    void imageDeLaPage(int bitmap, QPoint place)
    {
        platform::Surface& boite = *fenetre->imagepage;
        if (boite.isVisible() && boite.picture() == platform::bitmap(bitmap).convertToFormat(QImage::Format_ARGB32))
            return;
        boite.setAutoSize(true);
        boite.setBitmap(bitmap);
        boite.move(fenetre->page->mapTo(boite.parentWidget(), place));
        boite.show();
        boite.raise();
    }
    // Which of the curtain's two pictures is shown (0: another).
    int image() const
    {
        for (int bitmap : {103, 105})
            if (fenetre->imagepage->picture() == platform::bitmap(bitmap).convertToFormat(QImage::Format_ARGB32))
                return bitmap;
        return 0;
    }
};

struct PageRideau {
    int numero;
    const char* item;
    const char* legende;
    QPoint place;
};
void PrintTo(const PageRideau& p, std::ostream* out) { *out << "N" << p.numero; }

class Rideau : public ImagesSecretes, public ::testing::WithParamInterface<PageRideau> {};

TEST_P(Rideau, HeldDownTheCurtainOpensReleasedItCloses)
{
    const PageRideau& p = GetParam();
    demarrer(p.numero);
    menu(QString::fromLatin1(p.item));
    ASSERT_EQ(legende(), QString::fromUtf8(p.legende));
    imageDeLaPage(103, p.place);

    testsupport::pressOver(fenetre, fenetre->imagepage);
    EXPECT_EQ(image(), 105);
    EXPECT_EQ(fenetre->imagepage->size(), QSize(90, 90));
    testsupport::releaseOver(fenetre, fenetre->imagepage);
    EXPECT_EQ(image(), 103);
    testsupport::clickOver(fenetre, fenetre->imagepage, Qt::RightButton);
    EXPECT_EQ(image(), 103);

    // On the trick screen the same picture does nothing.
    demarrer(p.numero);
    imageDeLaPage(103, p.place);
    testsupport::pressOver(fenetre, fenetre->imagepage);
    EXPECT_EQ(image(), 103);
    testsupport::releaseOver(fenetre, fenetre->imagepage);
}

INSTANTIATE_TEST_SUITE_P(Pages, Rideau,
                         ::testing::Values(PageRideau{8, "SECRETPAGE1", "Tour N° 8 : De 1 à 12 (secret, page 1/4)", {144, 300}},
                                           PageRideau{49, "SECRETPAGE3", "Tour N° 49 : Le savant calculateur (secret, page 3/4)", {144, 170}},
                                           PageRideau{108, "SECRETPAGE4", "Tour N° 108 : Ordibrivane (secret, page 4/6)", {144, 240}}),
                         [](const auto& info) { return "N" + std::to_string(info.param.numero); });

TEST_F(ImagesSecretes, N120APointerClickDrawsThePageBorderUntilTheNextPage)
{
    // What the window paints, not the surface's own record of its drawing.
    auto bordee = [this] {
        const QImage vue = fenetre->page->grab().toImage();
        const QPoint coins[] = {{0, 0}, {625, 0}, {0, 429}, {625, 429}, {300, 0}, {0, 200}};
        for (QPoint coin : coins)
            if (vue.pixelColor(coin) != QColor(Qt::black))
                return false;
        return vue.pixelColor(1, 1) != QColor(Qt::black) && fenetre->page->borderStyle() == 1;
    };
    demarrer(120);
    menu(QStringLiteral("SECRETPAGE1"));
    ASSERT_EQ(legende(), QStringLiteral("Tour N° 120 : Disparition (secret, page 1/1)"));
    imageDeLaPage(487, {524, 278});
    EXPECT_FALSE(bordee());
    testsupport::clickOver(fenetre, fenetre->imagepage);
    EXPECT_TRUE(bordee());

    menu(QStringLiteral("EFFETPAGE1"));
    EXPECT_FALSE(bordee());
    menu(QStringLiteral("SECRETPAGE1"));
    EXPECT_FALSE(bordee()) << "until the picture is clicked again";

    // The trick screen has no such reaction.
    demarrer(120);
    imageDeLaPage(487, {524, 278});
    testsupport::clickOver(fenetre, fenetre->imagepage);
    EXPECT_FALSE(bordee());
}

} // namespace
} // namespace misctests
