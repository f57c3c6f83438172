// N°22: seven age cards turned by the tabs along the bottom of the page.
#include "miscboards/boardwindow.h"
#include "misc/barreonglets.h"
#include "misc/tours/tour22.h"

namespace {

using boardtests::BoardTest;

// The colours of an unlit and a lit tab, compared exactly with the pixel at the centre of each
// tab.
const QColor kBleu(20, 20, 255);
const QColor kMagenta(255, 0, 255);

// The numbers of a card in the order a reader meets them down its columns.
std::vector<int> nombresParColonnes(const misc::CarteAge& carte)
{
    // Rows are kept apart first, since the card is stored by rows but read by columns.
    std::vector<std::vector<int>> lignes;
    for (const QString& ligne : carte.lignes) {
        std::vector<int> nombres;
        for (const QString& mot : ligne.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            nombres.push_back(mot.toInt());
        lignes.push_back(nombres);
    }
    std::vector<int> ordre;
    // Takes the first number of each row, then the second, up to eight. A short row gives -1 in
    // its gap, which can't match an age; a ninth number would be left out, so the card test counts
    // each row's words too.
    for (std::size_t c = 0; c < 8; ++c)
        for (const auto& ligne : lignes)
            ordre.push_back(c < ligne.size() ? ligne[c] : -1);
    return ordre;
}

TEST(CartesAge, EachCardListsItsBitInAscendingColumns)
{
    for (int n = 0; n < 7; ++n) {
        const misc::CarteAge& carte = misc::cartesAge()[std::size_t(n)];
        EXPECT_EQ(carte.titre, QStringLiteral("CARTE %1").arg(QChar('A' + n)));
        std::vector<int> attendus;
        // Card n holds the numbers with bit n set: card A has 1, 3, 5 and so on, card B 2, 3, 6,
        // 7. That is 64 of the 127, or eight full rows.
        for (int v = 1; v <= 127; ++v)
            if (v & (1 << n))
                attendus.push_back(v);
        EXPECT_EQ(nombresParColonnes(carte), attendus) << "card " << n;
        for (const QString& ligne : carte.lignes)
            EXPECT_EQ(ligne.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 8) << qPrintable(ligne);
    }
}

// Columns ascend, so a card's first number is its power of two. Age 5 is on cards A and C only,
// and 1 + 4 = 5.
TEST(CartesAge, TheFirstNumbersOfTheCardsShowingAnAgeAddUpToIt)
{
    for (int age = 1; age <= 127; ++age) {
        int somme = 0;
        for (const misc::CarteAge& carte : misc::cartesAge()) {
            const std::vector<int> nombres = nombresParColonnes(carte);
            if (std::find(nombres.begin(), nombres.end(), age) != nombres.end())
                somme += nombres.front();
        }
        EXPECT_EQ(somme, age);
    }
}

TEST(BarreOnglets, StrictBoxesAlongTheBottom)
{
    // Borders belong to no tab: x = 108 is still tab 1, 109 is none and 110 is tab 2, while y must
    // lie between 380 and 410, both excluded.
    struct Cas { QPointF point; int onglet; };
    const Cas cas[] = {
        {{30, 395}, 1}, {{108, 381}, 1}, {{150, 395}, 2}, {{110, 409}, 2}, {{300, 395}, 4},
        {{588, 395}, 7}, {{29, 395}, 0}, {{109, 395}, 0}, {{509, 395}, 0}, {{589, 395}, 0},
        {{150, 380}, 0}, {{150, 410}, 0}, {{150, 300}, 0}, {{600, 395}, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(misc::tabUnder(c.point), c.onglet) << c.point.x() << "," << c.point.y();
}

class AgeCardsTest : public BoardTest {
protected:
    void SetUp() override
    {
        // The base set-up must come first, as the menu needs its window. The sound count taken
        // last is dropped, so the tests look at sounds from their own clicks.
        BoardTest::SetUp();
        menu(QStringLiteral("TOURSTOUR22"));
        sons(QStringLiteral("sound\\click.wav"));
    }
    // The lit tab, from the colours of the seven tabs; -1 when they are not one lit and six blue.
    int ongletAllume() const
    {
        const QImage vue = pageVue();
        int allume = 0;
        for (int k = 1; k <= misc::kTabCount; ++k) {
            const QColor c = vue.pixelColor(misc::tabBox(k).center());
            // A second lit tab fails this condition, is not blue either, and gives -1. Seven blue
            // tabs give 0, which no test accepts.
            if (c == kMagenta && allume == 0)
                allume = k;
            else if (c != kBleu)
                return -1;
        }
        return allume;
    }
};

TEST_F(AgeCardsTest, TheStartShowsCardAWithTabOneLit)
{
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 22 : Quel est votre âge ?"));
    EXPECT_EQ(ongletAllume(), 1);
    EXPECT_TRUE(testsupport::hasColour(pageVue(), QRect(0, 0, 626, 370), QColor(78, 118, 112)));
}

TEST_F(AgeCardsTest, EachTabShowsItsOwnCardAndLightsItsTab)
{
    const QImage depart = pageVue();
    std::vector<QImage> vues;
    for (int k = 2; k <= 7; ++k) {
        clic(misc::tabBox(k).center());
        EXPECT_EQ(ongletAllume(), k);
        EXPECT_EQ(legende(), QStringLiteral("Tour N° 22 : Quel est votre âge ?"));
        EXPECT_EQ(sons(QStringLiteral("sound\\click.wav")), 0) << "tab " << k;
        // Each view is compared with all earlier ones, so no two cards may look alike.
        for (const QImage& vue : vues)
            EXPECT_NE(vue, pageVue()) << "tab " << k;
        EXPECT_NE(depart, pageVue());
        vues.push_back(pageVue());
    }
    // The same tab again draws the same card.
    clic(misc::tabBox(7).center());
    EXPECT_EQ(pageVue(), vues.back());
    clic({150, 395});
    // The first view stored is that of tab 2, since the loop starts there.
    EXPECT_EQ(pageVue(), vues.front());
}

TEST_F(AgeCardsTest, TabOneRunsTheWholeStartAgain)
{
    const QImage depart = pageVue();
    clic({150, 395});
    clic({60, 395});
    EXPECT_EQ(ongletAllume(), 1);
    EXPECT_EQ(pageVue(), depart);
    // Unlike tabs 2 to 7, which must stay silent, tab 1 has to sound the click.
    EXPECT_GE(sons(QStringLiteral("sound\\click.wav")), 1);
}

TEST_F(AgeCardsTest, ClicksOnEdgesBesideTheStripOrWithTheRightButtonDoNothing)
{
    clic({150, 395});
    // Starting from card B makes an unwanted restart visible, as that would bring back card A.
    const QImage carteB = pageVue();
    for (QPoint p : {QPoint(109, 395), QPoint(29, 395), QPoint(589, 395), QPoint(150, 380), QPoint(150, 410),
                     QPoint(300, 200), QPoint(610, 395)})
        clic(p);
    droit({300, 395});
    EXPECT_EQ(pageVue(), carteB);
    EXPECT_EQ(ongletAllume(), 2);
}

} // namespace
