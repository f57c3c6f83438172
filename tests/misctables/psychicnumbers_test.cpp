// N°7: ninety numbers built from their index, over two parts switched by the page buttons.
#include "miscboards/boardwindow.h"
#include "misc/tours/tour7.h"

namespace {

using boardtests::BoardTest;

TEST(NombresPsychiques, TheRuleGivesTheNumbersTheMagicianRecites)
{
    struct Cas { int k; const char* nombre; };
    const Cas cas[] = {
        {1, "998752"}, {2, "011235"}, {11, "910112"}, {16, "426842"}, {26, "437077"}, {31, "932572"},
        {40, "842684"}, {41, "943707"}, {46, "459437"}, {47, "550550"}, {60, "864044"}, {62, "077415"},
        {75, "381909"}, {77, "583145"}, {90, "897639"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(misc::nombrePsychique(c.k), QLatin1String(c.nombre)) << c.k;
    // Every number: six digits, the first two reversed from p + 9, then the running sums.
    for (int k = 1; k <= 90; ++k) {
        const QString n = misc::nombrePsychique(k);
        // This has to stop the test on failure, because the loop below reads n[2] to n[5].
        ASSERT_EQ(n.size(), 6);
        // With p = k - 1, and 90 for k = 1, s runs from 10 to 99 and so has two digits. For k = 2,
        // s is 10, reversed to 01, and the sums 1, 2, 3, 5 complete 011235.
        const int s = (k == 1 ? 90 : k - 1) + 9;
        EXPECT_EQ(n.left(2), QStringLiteral("%1%2").arg(s % 10).arg(s / 10));
        // Only the last digit of a sum is kept: k = 1 starts with 99, and 9 + 9 = 18 gives 8.
        for (int i = 2; i < 6; ++i)
            EXPECT_EQ(n[i].digitValue(), (n[i - 1].digitValue() + n[i - 2].digitValue()) % 10) << k;
    }
}

TEST(NombresPsychiques, EachLineHoldsThreeEntriesFifteenApart)
{
    EXPECT_EQ(misc::ligneNombres(1, 1), QStringLiteral("(01)  998752   *   (16)  426842   *   (31)  932572  "));
    EXPECT_EQ(misc::ligneNombres(1, 11), QStringLiteral("(11)  910112   *   (26)  437077   *   (41)  943707  "));
    EXPECT_EQ(misc::ligneNombres(46, 2), QStringLiteral("(47)  550550   *   (62)  077415   *   (77)  583145  "));
    EXPECT_EQ(misc::ligneNombres(46, 15), QStringLiteral("(60)  864044   *   (75)  381909   *   (90)  897639  "));
}

class PsychicNumbersTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        menu(QStringLiteral("TOURSTOUR7"));
    }
    QRect zoneTexte() const { return QRect(0, 30, 626, 400); }
    int pixelsTexte() const
    {
        return testsupport::countColour(pageVue(), zoneTexte(), QColor(78, 118, 112));
    }
};

TEST_F(PsychicNumbersTest, ThePageButtonsSwitchBetweenTheTwoPartsOfFifteenLines)
{
    const QImage partie1 = pageVue();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 7 : Les nombres psychiques (1/2)"));
    EXPECT_GT(pixelsTexte(), 0);
    boutonGauche(6);
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 7 : Les nombres psychiques (2/2)"));
    const QImage partie2 = pageVue();
    EXPECT_NE(partie2, partie1);
    EXPECT_GT(pixelsTexte(), 0);
    // Both parts print fifteen lines of the same width on the same rows.
    auto lignesEncrees = [](const QImage& vue) {
        // Collects the rows holding at least one text pixel. Equal lists for the two parts mean
        // their lines sit at the same heights although the digits differ.
        QList<int> lignes;
        for (int y = 0; y < vue.height(); ++y)
            if (testsupport::hasColour(vue, QRect(0, y, vue.width(), 1), QColor(78, 118, 112)))
                lignes << y;
        return lignes;
    };
    EXPECT_EQ(lignesEncrees(partie1), lignesEncrees(partie2));
    // Part 2 is the last, so another press on the next-page button changes nothing.
    boutonGauche(6);
    EXPECT_EQ(pageVue(), partie2);
    boutonGauche(5);
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 7 : Les nombres psychiques (1/2)"));
    EXPECT_EQ(pageVue(), partie1);
}

TEST_F(PsychicNumbersTest, TheLinesStayInsideThePage)
{
    for (int partie : {1, 2}) {
        if (partie == 2)
            boutonGauche(6);
        const QImage vue = pageVue();
        // The right six columns and the bottom five rows must stay empty; a line too wide or one
        // row too many would leave ink there.
        EXPECT_FALSE(testsupport::hasColour(vue, QRect(620, 0, 6, 430), QColor(78, 118, 112))) << partie;
        EXPECT_FALSE(testsupport::hasColour(vue, QRect(0, 425, 626, 5), QColor(78, 118, 112))) << partie;
    }
}

} // namespace
