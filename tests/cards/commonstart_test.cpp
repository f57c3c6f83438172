// What every card trick's start shows, whatever its scene: the caption, the colour of the
// trick screen, the page menu items, the tick in the Tours menu and the click sounds.
#include "cardwindow.h"
#include "cards/tricktable.h"
#include <QColor>
#include <QMenu>

namespace cardtests {
namespace {

// Holds the start of each card trick against one table of expected values, a row per trick, which
// the tests walk in a loop. A first test compares the table's numbers with the window's own trick
// list; the others start tricks one after another in the same window and read back its captions,
// menu items, colours, sounds and strip. Because the window is kept between starts, what one trick
// leaves behind is part of what the next start is tested on. The table's order matters too, since
// the menu test takes its expected lists from it.
struct Depart {
    int number;
    const char* menuCaption;
    const char* caption;
    const char* style;
    int secretPages;
    bool bibliography;
};

// In the Tours menu's order.
const Depart departs[] = {
    {2, "N°2 : Ordi-prédiction", "Tour N° 2 : Ordi-prédiction", "BC", 3, false},
    {12, "N°12 : Ordivision", "Tour N° 12 : Ordivision", "NO", 6, true},
    {41, "N°41 : L'as des as", "Tour N° 41 : L'as des as", "BC", 2, true},
    {43, "N°43 : La carte à l'heure!", "Tour N° 43 : La carte à l'heure!", "BC", 3, true},
    {47, "N°47 : Deviner les 5 (1/2)", "Tour N° 47 : Deviner les 5 (1/2)", "NO", 2, true},
    {52, "N°52 : Le pouvoir de la pensée", "Tour N° 52 : Le pouvoir de la pensée", "BC", 5, false},
    {53, "N°53 : Le tour des 12 cartes", "Tour N° 53 : Le tour des 12 cartes", "BC", 3, false},
    {57, "N°57:  L'as psychique", "Tour N° 57 : L'as psychique", "BC", 5, false},
    {59, "N°59 : Les prédictions", "Tour N° 59 : Les prédictions", "BC", 4, false},
    {60, "N°60 : Le coeur brisé", "Tour N° 60 : Le coeur brisé", "BC", 4, true},
    {66, "N°66 : Entre 1 et 10 ", "Tour N° 66 : Entre 1 et 10 c'est votre carte", "NO", 3, true},
    {67, "N°67 : La carte manquante", "Tour N° 67 : La carte manquante", "NO", 2, true},
    {68, "N°68 : Le tour des 20 cartes (1/2)", "Tour N° 68 : Le tour des 20 cartes (1/2)", "NO", 5, false},
    {70, "N°70 : La carte sympathique", "Tour N° 70 : La carte sympathique (1/2)", "BC", 2, true},
    {71, "N°71 : Les cartes devinées", "Tour N° 71 : Les cartes devinées", "BC", 3, true},
    {72, "N°72 : Le mystérieux carré (1/4)", "Tour N° 72 : Le mystérieux carré (1/4)", "NO", 8, true},
    {74, "N°74 : Elimination parfaite (1/6)", "Tour N° 74 : Elimination parfaite (1/6)", "NO", 1, true},
    {75, "N°75 : Impossible découverte", "Tour N° 75 : Impossible découverte", "BC", 1, true},
    {77, "N°77 : La carte au nombre aléatoire", "Tour N° 77 : La carte au nombre aléatoire", "BC", 2, false},
    {78, "N°78 : L'ordinateur surdoué", "Tour N° 78 : L'ordinateur surdoué", "BC", 3, true},
    {80, "N°80 : La pyramide du cartomane", "Tour N° 80 : La pyramide du cartomane", "NO", 5, true},
    {81, "N°81 : Le joueur de poker", "Tour N° 81 : Le joueur de poker", "BC", 4, true},
    {84, "N°84 : La carte invisible", "Tour N° 84 : La carte invisible", "BC", 1, true},
    {86, "N°86 : Le tour de l'horloge", "Tour N° 86 : Le tour de l'horloge", "NO", 2, true},
    {88, "N°88 : Entre 5 et 10 c'est la bonne", "Tour N° 88 : Entre 5 et 10 c'est la bonne", "NO", 2, false},
    {89, "N°89 : Une sur cinq", "Tour N° 89 : Une sur cinq", "NO", 1, true},
    {91, "N°91 : La carte du spectateur", "Tour N° 91 : La carte du spectateur", "BC", 3, false},
    {93, "N°93 : La carte épelée", "Tour N° 93 : La carte épelée", "BC", 4, true},
    {98, "N°98 : Divination d'une carte pensée", "Tour N° 98 : Divination d'une carte pensée", "BC", 3, true},
    {109, "N°109 : Mission impossible", "Tour N° 109 : Mission impossible", "BC", 1, true},
    {113, "N°113 : Les 4 as de l'expert", "Tour N° 113 : Les 4 as de l'expert", "BC", 4, true},
    {116, "N°116 : Réservation magique", "Tour N° 116 : Réservation magique", "BC", 3, true},
    {117, "N°117 : Tricherie", "Tour N° 117 : Tricherie", "BC", 1, false},
    {121, "N°121 : L'erreur est humaine", "Tour N° 121 : L'erreur est humaine", "BC", 1, false},
    {122, "N°122 : Le paquet des 25 (1/2)", "Tour N° 122 : Le paquet des 25 (1/2)", "TR", 1, true},
    {124, "N°124 : Apothéose magique", "Tour N° 124 : Apothéose magique", "BC", 2, false},
    {126, "N°126 : Divination totale (8/8)", "Tour N° 126 : Divination totale (1/8)", "NO", 3, true},
    {132, "N°132 : Le pouvoir de l'esprit", "Tour N° 132 : Le pouvoir de l'esprit", "BC", 7, false},
    {133, "N°133 : Une chance sur 9", "Tour N° 133 : Une chance sur 9", "BC", 4, true},
};
// Taken from the table itself, so the wrap-around to the first row still holds when a row is
// added.
constexpr int nombreDeTours = int(std::size(departs));

// Guards the other tests, which loop over departs alone: a trick with no row there would go
// unchecked by them.
TEST(StartCases, EveryTrickOfTheWindowHasOne)
{
    std::vector<int> cas;
    for (const Depart& d : departs)
        cas.push_back(d.number);
    EXPECT_TRUE(testsupport::coversEveryTrick(cards::trickTable(), cas));
}

class CommonStart : public CardWindowTest {
protected:
    // Overriding SetUp replaces the base fixture's, so that one has to be called explicitly. N°52,
    // for instance, asks two boxes as it starts, and the tests here script no answer for them.
    void SetUp() override
    {
        CardWindowTest::SetUp();
        // Some scenes open with a box or an input box; their start has run by then.
        services.dialogs.cancelUnscripted();
    }
    // Returns the numbers of the ticked tricks as text, in table order. It looks up only the
    // tricks listed in departs, so a tick on another menu item would not show.
    QStringList cochés() const
    {
        QStringList items;
        for (const Depart& d : departs)
            if (fenetre->item(QStringLiteral("TOURSTOUR%1").arg(d.number))->isChecked())
                items << QString::number(d.number);
        return items;
    }
};

// Menu text and window caption are held separately because one can't be derived from the other:
// N°126 reads (8/8) in the menu and (1/8) in the caption, and N°66's caption is longer than its
// item.
TEST_F(CommonStart, EveryTrickNamesItsScreenShowsItsPageItemsAndTicksOnlyItself)
{
    for (int i = 0; i < nombreDeTours; ++i) {
        const Depart& d = departs[i];
        SCOPED_TRACE(d.caption);
        // Another trick runs first: its tick must go.
        demarrer(departs[(i + 1) % nombreDeTours].number);
        demarrer(d.number);

        EXPECT_EQ(fenetre->item(QStringLiteral("TOURSTOUR%1").arg(d.number))->text(), QString::fromUtf8(d.menuCaption));
        EXPECT_EQ(fenetre->titrefenetre(), QString::fromUtf8(d.caption));
        EXPECT_EQ(fenetre->codetour, QStringLiteral("A%1").arg(d.number));
        EXPECT_EQ(fenetre->stylepage, QLatin1String(d.style));
        // A null QString equals an empty one in Qt, so this accepts either form of no page title.
        EXPECT_EQ(fenetre->titrepage, QString());

        // BC stands for a white page and NO for a black one, both matched exactly. The remaining
        // style, TR, used by N°122 alone, only has to have green as its strongest component, so
        // its shade may change freely.
        const QColor fond = fenetre->page->backColor();
        if (QLatin1String(d.style) == QLatin1String("BC"))
            EXPECT_EQ(fond, QColor(Qt::white));
        else if (QLatin1String(d.style) == QLatin1String("NO"))
            EXPECT_EQ(fond, QColor(Qt::black));
        else
            EXPECT_TRUE(fond.green() > fond.red() && fond.green() > fond.blue()) << "green trick screen";

        EXPECT_EQ(fenetre->item(QStringLiteral("OPTIONSBIBLIO"))->isVisible(), d.bibliography);
        EXPECT_TRUE(fenetre->item(QStringLiteral("EFFETPAGE1"))->isVisible());
        EXPECT_FALSE(fenetre->item(QStringLiteral("EFFETPAGE2"))->isVisible());
        // Checks the hidden items as well as the shown ones: N°74 has one secret page, so
        // SECRETPAGE1 must be visible and 2 to 8 hidden. Eight is the largest count in the table,
        // reached by N°72.
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(fenetre->item(QStringLiteral("SECRETPAGE%1").arg(k))->isVisible(), k <= d.secretPages) << k;

        // Comparing the whole list proves both halves at once: if N°12's tick survived the start
        // of N°2, the result would be 2 and 12 instead of 2 alone.
        EXPECT_EQ(cochés(), QStringList{QString::number(d.number)});
    }
}

TEST_F(CommonStart, ToursMenuListsTheTricksBeforeN91ThenFromN91UnderSuite)
{
    // Keeps the menu's own order and every action, so a misplaced, extra or unnamed entry makes
    // the comparison fail.
    auto noms = [](QMenu* menu) {
        QStringList items;
        for (QAction* action : menu->actions())
            items << action->objectName();
        return items;
    };
    QStringList liste;
    QStringList suite;
    // N°89 is the last to go into the main list and N°91 the first under the submenu; the table's
    // order becomes the expected order of both.
    for (const Depart& d : departs)
        (d.number < 91 ? liste : suite) << QStringLiteral("TOURSTOUR%1").arg(d.number);
    // The submenu's own entry must close the main list, after the last trick.
    liste << QStringLiteral("LISTEDESTOURSSUITE1");
    EXPECT_EQ(noms(fenetre->menuNamed(QStringLiteral("LISTEDESTOURS"))), liste);
    EXPECT_EQ(noms(fenetre->menuNamed(QStringLiteral("LISTEDESTOURSSUITE1"))), suite);
}

TEST_F(CommonStart, WithSoundOnTheClickIsAskedTwiceAndWithSoundOffNever)
{
    for (const Depart& d : departs) {
        SCOPED_TRACE(d.caption);
        // The counter's text "0" means sound on and "1" sound off. The record is emptied before
        // each start so that earlier sounds don't count.
        fenetre->compteurson = QStringLiteral("0");
        services.sounds->played.clear();
        demarrer(d.number);
        const QStringList sons = services.sounds->paths();
        // A shorter list ends the whole test here, leaving the remaining tricks unchecked.
        ASSERT_GE(sons.size(), 2);
        EXPECT_EQ(sons.mid(0, 2), QStringList({QStringLiteral("sound\\click.wav"), QStringLiteral("sound\\click.wav")}));
        // Other sounds may follow the two clicks, but no third click.
        EXPECT_EQ(sons.count(QStringLiteral("sound\\click.wav")), 2);

        fenetre->compteurson = QStringLiteral("1");
        services.sounds->played.clear();
        demarrer(d.number);
        // With sound off nothing at all may be played, not just no click.
        EXPECT_TRUE(services.sounds->paths().isEmpty());
    }
}

TEST_F(CommonStart, OnlyTheForcingTricksLeaveTheHiddenStripClickable)
{
    for (const Depart& d : departs) {
        demarrer(43);   // leaves the strip shown
        demarrer(d.number);
        // Starting N°43 first makes the hidden state meaningful: N°2 must take away a strip that
        // was really showing, while N°43, N°77 and N°132 must end with it visible.
        const bool forcing = d.number == 43 || d.number == 77 || d.number == 132;
        EXPECT_EQ(fenetre->MASQUEAFFICHERTOUR->isVisible(), forcing) << d.number;
    }
}

} // namespace
} // namespace cardtests
