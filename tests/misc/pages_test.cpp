// The miscellaneous window's page files: one per trick, with the page counts its page
// buttons walk and the bibliography page its start offers; and the window's page frame as
// the Effet, Secret and bibliography items show it.
#include "miscwindow.h"
#include "app/pages/pagelibrary.h"
#include "app/pages/pageplace.h"

namespace misctests {
namespace {

using app::pages::PageKind;
using app::pages::PageLibrary;

TEST(PageFilesMisc, EveryTrickHasItsFileWithThePagesTheButtonsWalk)
{
    const PageLibrary& library = PageLibrary::program();
    EXPECT_EQ(library.tricks(QStringLiteral("misc")).size(), misc::trickTable().size());
    for (const app::TrickInfo& row : misc::trickTable()) {
        SCOPED_TRACE(row.number);
        const app::pages::TrickPages* pages = library.find(QStringLiteral("misc"), row.number);
        ASSERT_NE(pages, nullptr);
        // N°105's start shows four Secret items; the page buttons reach its pages 5 and 6.
        EXPECT_EQ(pages->secretPages, row.number == 105 ? 6 : row.secretPages);
        EXPECT_EQ(pages->effectPages, row.effectPages);
        EXPECT_EQ(pages->countOf(PageKind::Bibliography) == 1, row.bibliography);
    }
    // The page captions drop the part of N°7 and N°94 and N°34's longer title.
    auto legende = [&library](int numero, int k, int n) {
        return app::pages::placeOf(*library.find(QStringLiteral("misc"), numero), PageKind::Secret, k).caption.value_or(QString());
    };
    EXPECT_EQ(legende(7, 2, 3), QStringLiteral("Tour N° 7 : Les nombres psychiques (secret, page 2/3)"));
    EXPECT_EQ(legende(94, 7, 7), QStringLiteral("Tour N° 94 : Le crime presque parfait (secret, page 7/7)"));
    EXPECT_EQ(legende(34, 1, 2), QStringLiteral("Tour N° 34 : Les 30 chapeaux (secret, page 1/2)"));
    EXPECT_EQ(legende(9, 1, 5), QStringLiteral("Tour N° 9 : Tic tac toe (secret, page 1/5)"));
}

class PagesMisc : public MiscWindowTest {};

TEST_F(PagesMisc, EffetSecretAndBibliographyShowTheirFrameForTheRunningTrick)
{
    demarrer(62);
    menu(QStringLiteral("EFFETPAGE1"));
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 62 : Astro-coïncidence (effet, page 1/1)"));
    EXPECT_EQ(fenetre->stylepage, QStringLiteral("EF"));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("EFFET :"));
    EXPECT_EQ(fenetre->page->snapshot().pixelColor(600, 420), QColor(255, 255, 250));
    EXPECT_EQ(fenetre->codetour, QStringLiteral("A62"));

    menu(QStringLiteral("SECRETPAGE4"));
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 62 : Astro-coïncidence (secret, page 4/4)"));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("SECRET (fin) :"));

    menu(QStringLiteral("OPTIONSBIBLIO"));
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 62 : Astro-coïncidence (secret, page 4/4)"));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("BIBLIOGRAPHIE :"));
    EXPECT_FALSE(item(QStringLiteral("OPTIONSPRINTBIBLIO"))->isVisible());
}

TEST_F(PagesMisc, WithoutATrickEachItemSaysWhatToDo)
{
    const std::pair<const char*, const char*> cas[] = {
        {"EFFETPAGE1", "Vous devez démarrer un tour de brivane pour afficher les pages EFFET."},
        {"SECRETPAGE2", "Vous devez démarrer un tour de brivane pour afficher les pages SECRET."},
        {"OPTIONSBIBLIO", "Vous devez démarrer un tour de brivane pour afficher cette rubrique."},
    };
    for (const auto& [nom, message] : cas) {
        services.dialogs.clear();
        menu(QLatin1String(nom));
        ASSERT_EQ(services.dialogs.calls().size(), 1u) << nom;
        EXPECT_EQ(services.dialogs.calls().front().prompt, QString::fromUtf8(message));
        EXPECT_EQ(services.dialogs.calls().front().style, 64);
    }
    EXPECT_EQ(legende(), QStringLiteral("Tours divers"));
}

TEST_F(PagesMisc, ASecretItemEmptiesTheCourtCardEvenWhereTheTrickHasNoSuchPage)
{
    // N°131 has one effect page and one secret page: items 2 draw no page.
    demarrer(131);
    platform::ImageControl* carte = fenetre->card(QStringLiteral("cardjs"));
    carte->setBitmap(112);
    carte->show();
    menu(QStringLiteral("EFFETPAGE2"));
    EXPECT_TRUE(carte->isVisible());
    menu(QStringLiteral("SECRETPAGE2"));
    EXPECT_FALSE(carte->isVisible());
    EXPECT_TRUE(carte->picture().isNull());
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 131 : Le chapeau du lapin"));
}

} // namespace
} // namespace misctests
