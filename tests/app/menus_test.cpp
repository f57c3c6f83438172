// The menu bar of each trick window as it stands right after the window is loaded.
#include "support/windowharness.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <gtest/gtest.h>

using app::WindowId;

namespace {

struct MenuCase {
    WindowId window;
    QStringList tours;           // visible entries of Tours: item names, "-" for a separator
    QStringList links;           // captions of the three window items
    bool suite1, suite2;         // "Suite..." submenus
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
     {"Tours di&vers", "La bri&vane des chiffres", "Les &dés à jouer"}, true, false, pages(2), pages(8),
     "OPTIONSCONSEILS", true},
    {WindowId::Form2,
     {"TOURTOURDAVANT", "TOURPROCHAINTOUR", "LISTEDESTOURS", "SEP3", "TOURSDECARTES", "TOURSAVECLESCHIFFRES",
      "DESAJOUER", "SEP4", "TOURSQUITTER"},
     {"Tours de &cartes", "Tours a&vec les chiffres", "Les &dés à jouer"}, true, true, pages(4), pages(10, 6),
     "OPTIONSCONSEILS", true},
    {WindowId::Chiffres,
     {"TOURTOURDAVANT", "TOURPROCHAINTOUR", "LISTEDESTOURS", "SEP1", "TOURSDECARTES", "TOURSDIVERS",
      "DESAJOUER", "SEP2", "QUITTER"},
     {"Tours de &cartes", "Tours di&vers", "Les &dés à jouer"}, true, false, pages(2), pages(5),
     "OPTIONSCONSEIL", false},
    {WindowId::Deajouer,
     {"TOURTOURDAVANT", "TOURPROCHAINTOUR", "LISTEDESTOURS", "SEP1", "TOURSDECARTES", "TOURSAVECLESCHIFFRES",
      "TOURSDIVERS", "SEP2", "TOURSQUITTER"},
     {"Tours de &cartes", "La bri&vane des chiffres", "Tours di&vers"}, false, false, pages(1, 1), pages(5),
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

// The visible trick items of a list, in order.
QStringList trickCaptions(QMenu* menu)
{
    QStringList list;
    if (!menu)
        return list;
    for (QAction* action : menu->actions())
        if (action->objectName().startsWith(QLatin1String("TOURSTOUR")) && action->isVisible())
            list << action->text();
    return list;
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

    // The whole trick list is there before any trick is built, none ticked, in the rows'
    // order: a row goes under the "Suite..." that its window's profile starts at or before it.
    const std::array<QMenu*, 3> lists = {w->menuNamed("LISTEDESTOURS"), w->menuNamed("LISTEDESTOURSSUITE1"),
                                         w->menuNamed("LISTEDESTOURSSUITE2")};
    std::array<QStringList, 3> expected;
    std::size_t list = 0;
    for (const app::TrickInfo& row : *w->profile().tricks) {
        if (row.number == w->profile().firstInSuite1)
            list = 1;
        if (row.number == w->profile().firstInSuite2)
            list = 2;
        expected[list] << row.menuCaption;
        QAction* item = w->item(QStringLiteral("TOURSTOUR%1").arg(row.number));
        ASSERT_NE(item, nullptr) << row.number;
        EXPECT_FALSE(item->isChecked()) << row.number;
    }
    for (std::size_t k = 0; k < lists.size(); ++k)
        EXPECT_EQ(trickCaptions(lists[k]), expected[k]) << "list " << k;
    EXPECT_EQ(!expected[1].isEmpty(), c.suite1);
    EXPECT_EQ(!expected[2].isEmpty(), c.suite2);
    for (std::size_t k = 1; k < lists.size(); ++k)
        if (!expected[k].isEmpty()) {
            EXPECT_EQ(lists[k - 1]->actions().last()->menu(), lists[k]);
            EXPECT_EQ(lists[k - 1]->actions().last()->text(), "Suite...");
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
