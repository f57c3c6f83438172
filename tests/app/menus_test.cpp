// The menu bar of each trick window as it stands right after the window is loaded.
#include "support/windowharness.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

using app::WindowId;

namespace {

struct MenuCase {
    WindowId window;
    QStringList tours;           // visible entries of Tours: item names, "-" for a separator
    QStringList links;           // captions of the three window items
    int directTricks;            // items directly under "Liste des tours" (Suite... excluded)
    int suite1Tricks;
    int suite2Tricks;
    QStringList effect;          // captions
    QStringList secret;
    QString conseilsItem;
    bool calculatorVisible;
};
void PrintTo(const MenuCase& c, std::ostream* out) { app::PrintTo(c.window, out); }

QStringList pages(int n, int withBlank = 0)
{
    QStringList list;
    for (int k = 1; k <= n; ++k)
        list << (k <= withBlank ? QStringLiteral("Page %1 ") : QStringLiteral("Page %1")).arg(k);
    return list;
}

const MenuCase kCases[] = {
    {WindowId::Cartes,
     {"TOURTOURDAVANT", "TOURPROCHAINTOUR", "LISTEDESTOURS", "SEP1", "TOURSDIVERS", "TOURSAVECLESCHIFFRES",
      "DESAJOUER", "SEP2", "QUITTER"},
     {"Tours di&vers", "La bri&vane des chiffres", "Les &dés à jouer"}, 26, 13, 0, pages(2), pages(8),
     "OPTIONSCONSEILS", true},
    {WindowId::Form2,
     {"TOURTOURDAVANT", "TOURPROCHAINTOUR", "LISTEDESTOURS", "SEP3", "TOURSDECARTES", "TOURSAVECLESCHIFFRES",
      "DESAJOUER", "SEP4", "TOURSQUITTER"},
     {"Tours de &cartes", "Tours a&vec les chiffres", "Les &dés à jouer"}, 25, 23, 9, pages(4), pages(10, 6),
     "OPTIONSCONSEILS", true},
    {WindowId::Chiffres,
     {"TOURTOURDAVANT", "TOURPROCHAINTOUR", "LISTEDESTOURS", "SEP1", "TOURSDECARTES", "TOURSDIVERS",
      "DESAJOUER", "SEP2", "QUITTER"},
     {"Tours de &cartes", "Tours di&vers", "Les &dés à jouer"}, 26, 5, 0, pages(2), pages(5),
     "OPTIONSCONSEIL", false},
    {WindowId::Deajouer,
     {"TOURTOURDAVANT", "TOURPROCHAINTOUR", "LISTEDESTOURS", "SEP1", "TOURSDECARTES", "TOURSAVECLESCHIFFRES",
      "TOURSDIVERS", "SEP2", "TOURSQUITTER"},
     {"Tours de &cartes", "La bri&vane des chiffres", "Tours di&vers"}, 7, 0, 0, pages(1, 1), pages(5),
     "OPTIONSCONSEILS", true},
};

QStringList visibleNames(QMenu* menu)
{
    QStringList names;
    for (QAction* action : menu->actions())
        if (action->isVisible())
            names << action->objectName();
    return names;
}

QStringList captions(QMenu* menu)
{
    QStringList list;
    for (QAction* action : menu->actions())
        list << action->text();
    return list;
}

int trickItems(QMenu* menu)
{
    int count = 0;
    if (!menu)
        return 0;
    for (QAction* action : menu->actions())
        if (action->objectName().startsWith(QLatin1String("TOURSTOUR")) && action->isVisible())
            ++count;
    return count;
}

class MenusAtLoad : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenusAtLoad, ToursEffetSecretAndOptionsAsLoaded)
{
    const MenuCase& c = GetParam();
    testsupport::WindowHarness harness;
    app::FenetreTour* w = harness.open(c.window);
    ASSERT_NE(w, nullptr);

    QStringList bar;
    for (QAction* action : w->menuBar()->actions())
        bar << action->text();
    EXPECT_EQ(bar, QStringList({"&Tours", "&Effet", "&Secret", "O&ptions"}));

    EXPECT_EQ(visibleNames(w->TOURS), c.tours);
    EXPECT_EQ(w->item("TOURTOURDAVANT")->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(w->item("TOURPROCHAINTOUR")->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(w->item(c.tours.last())->text(), "&Quitter Alt + F4");
    EXPECT_EQ(w->item("LISTEDESTOURS")->text(), "&Liste des tours");
    QStringList linkCaptions;
    for (int i = 4; i <= 6; ++i)
        linkCaptions << w->item(c.tours[i])->text();
    EXPECT_EQ(linkCaptions, c.links);

    // The whole trick list is there before any trick is built, none ticked.
    EXPECT_EQ(trickItems(w->menuNamed("LISTEDESTOURS")), c.directTricks);
    EXPECT_EQ(trickItems(w->menuNamed("LISTEDESTOURSSUITE1")), c.suite1Tricks);
    EXPECT_EQ(trickItems(w->menuNamed("LISTEDESTOURSSUITE2")), c.suite2Tricks);
    if (c.suite1Tricks) {
        QMenu* list = w->menuNamed("LISTEDESTOURS");
        EXPECT_EQ(list->actions().last()->menu(), w->menuNamed("LISTEDESTOURSSUITE1"));
        EXPECT_EQ(list->actions().last()->text(), "Suite...");
    }
    for (const app::TrickInfo& row : *w->profile().tricks) {
        QAction* item = w->item(QStringLiteral("TOURSTOUR%1").arg(row.number));
        ASSERT_NE(item, nullptr) << row.number;
        EXPECT_EQ(item->text(), row.menuCaption);
        EXPECT_FALSE(item->isChecked()) << row.number;
    }

    EXPECT_EQ(captions(w->EFFET), c.effect);
    EXPECT_EQ(captions(w->SECRET), c.secret);
    EXPECT_EQ(visibleNames(w->EFFET).size(), c.effect.size());
    EXPECT_EQ(visibleNames(w->SECRET).size(), c.secret.size());

    QStringList options = {"OPTIONINTRODUCTION", c.conseilsItem};
    if (c.calculatorVisible)
        options << "OPTIONSCALCULATRICE";
    options << "OPTIONSCONFIDENTIEL" << "OPTIONSPLEINECRAN" << "OPTIONSSONOFF" << "OPTIONSAPPLAUDISSEZ"
            << "OPTIONSBIBLIO" << "OPTIONSCOPYRIGHT" << "SEP5" << "OPTIONSCONTACTQUORVEL" << "OPTIONSSITINTERNET";
    EXPECT_EQ(visibleNames(w->OPTIONS), options);
    EXPECT_FALSE(w->item("OPTIONSSONON")->isVisible());
    EXPECT_FALSE(w->item("OPTIONSPRINTBIBLIO")->isVisible());
    EXPECT_FALSE(w->item("OPTIONSPRINTTOUR")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(FourWindows, MenusAtLoad, ::testing::ValuesIn(kCases));

TEST(Menus, CaptionsThatDifferBetweenWindows)
{
    struct Caption {
        WindowId window;
        const char* item;
        QString caption;
    };
    const Caption cases[] = {
        {WindowId::Form2, "OPTIONSPRINTTOUR", "Imprimer  le tour"},
        {WindowId::Cartes, "OPTIONSPRINTTOUR", "Imprimer le tour"},
        {WindowId::Cartes, "OPTIONSCONSEILS", "Les conseils du Magicien"},
        {WindowId::Deajouer, "OPTIONSCONSEILS", "Les conseils du magicien"},
        {WindowId::Chiffres, "OPTIONSCONSEIL", "Les conseils du Magicien"},
        {WindowId::Form2, "TOURSTOUR7", "N°7 : Les nombres psychiques"},
        {WindowId::Form2, "TOURSTOUR9", "N°9 : Tic tac toe"},
        {WindowId::Form2, "TOURSTOUR19", "N°19 : Voulez-vous jouer..."},
        {WindowId::Form2, "TOURSTOUR94", "N°94 : Le crime presque parfait (2/2)"},
        {WindowId::Chiffres, "TOURSTOUR100", "N°100 : Le tour du 13/07 à 11 heures"},
        {WindowId::Deajouer, "TOURSTOUR28", "N°28 : La partie de dés (1/2)"},
    };
    for (const Caption& c : cases) {
        testsupport::WindowHarness harness;
        app::FenetreTour* w = harness.open(c.window);
        ASSERT_NE(w->item(c.item), nullptr) << c.item;
        EXPECT_EQ(w->item(c.item)->text(), c.caption) << c.item;
    }
}

} // namespace
