// The effect and bibliography pages of the miscellaneous window: the captions, headings,
// shapes, pictures and quoted lines of a few pages as a table, and the bibliography pages
// that several tricks share.
#include "app/pages/pagelibrary.h"
#include "app/pages/pageplace.h"
#include "pagefixture.h"
#include "support/pageshape.h"
#include <gtest/gtest.h>

using namespace app::pages;

namespace {

const QString kMisc = QStringLiteral("misc");

// Looks the trick up in the window named by kMisc. The library answers a missing trick with null.
// Throwing here lets callers use the reference without a check, and googletest reports the
// exception as a failure of the running test.
const TrickPages& miscTrick(int number)
{
    // The result is a pointer into the program's own library, so the reference returned below is
    // to its pages and not to a copy.
    const TrickPages* trick = PageLibrary::program().find(kMisc, number);
    if (!trick)
        throw std::runtime_error("no page file for the miscellaneous trick " + std::to_string(number));
    return *trick;
}

// Each row gives the trick, the kind and number of the page, its caption, heading and style, then
// the shape, the pictures and the exact lines. The exact lines are compared with the end of the
// page, so they must be its last text lines. An empty list there means that no text is compared
// for that row.
const std::vector<ExpectedPage>& expectedEffectPages()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<ExpectedPage> pages = {
        {4, PageKind::Effect, 1, "Tour N° 4 : L'addition magique (effet, page 1/1)", "EFFET :", "EF",
         "6", {{284, 215, 200}}, {}},
        // Part 1 of N°7 carries " (1/2)" in its caption; its pages do not.
        {7, PageKind::Effect, 1, "Tour N° 7 : Les nombres psychiques (effet, page 1/1)", "EFFET :", "EF",
         "4 B", {}, {}},
        {9, PageKind::Effect, 1, "Tour N° 9 : Tic tac toe (effet, page 1/1)", "EFFET :", "EF",
         "7 B F 1", {}, {QStringLiteral("Prédiction              Partie jouée")}},
        {19, PageKind::Effect, 1,
         "Tour N° 19 : Voulez-vous jouer avec les additions ? (effet, page 1/1)", "EFFET :", "EF",
         "2 F 1 F 1 F B 1 B", {},
         {QStringLiteral("1000 + 20 + 30 + 1000 + 1030 + 1000 + 20."),
          QStringLiteral("Alors, quel total avez-vous trouvé ?"), QStringLiteral("      4100 ou 5000 ?")}},
        {34, PageKind::Effect, 1, "Tour N° 34 : Les 30 chapeaux (effet, page 1/1)", "EFFET :", "EF",
         "5 B", {{319, 260, 180}}, {}},
        {42, PageKind::Effect, 1, "Tour N° 42 : Le voleur de bouteilles (effet, page 1/4)", "EFFET :", "EF",
         "3 B 3 B 7", {}, {}},
        {42, PageKind::Effect, 2, "Tour N° 42 : Le voleur de bouteilles (effet, page 2/4)", "EFFET (suite) :", "EF",
         "3 B 3 B 3", {}, {}},
        {42, PageKind::Effect, 3, "Tour N° 42 : Le voleur de bouteilles (effet, page 3/4)", "EFFET (suite) :", "EF",
         "3 B 4 B 3 B", {}, {}},
        {42, PageKind::Effect, 4, "Tour N° 42 : Le voleur de bouteilles (effet, page 4/4)", "EFFET (fin) :", "EF",
         "4 B 3 B 3 B", {}, {}},
        {64, PageKind::Effect, 2, "Tour N° 64 : Preditest (effet, page 2/2)", "EFFET (fin) :", "EF",
         "", {{400, 200, 130}}, {}},
        {110, PageKind::Effect, 1, "Tour N° 110 : L'esprit des symboles (effet, page 1/1)", "EFFET :", "EF",
         "2 B B 3 B B 5 B", {{473, 80, 92}}, {}},
        {128, PageKind::Effect, 1, "Tour N° 128 : Le fin gastronome (effet, page 1/1)", "EFFET :", "EF",
         "11", {},
         {QStringLiteral("1980 + 1991 + 1993 + 1990 = 7954."), QStringLiteral("On lit la prédiction : elle annonce 7954 !"),
          QStringLiteral("Un fin gastronome, ce magicien…")}},
        {134, PageKind::Effect, 1, "Tour N° 134 : La photo psychique (effet, page 1/1)", "EFFET :", "EF",
         "13", {{530, 350, 350}}, {}},
    };
    return pages;
}

} // namespace

// A row whose page differs records its failures and the loop goes on to the next row. A trick
// without a page file throws from miscTrick, which ends the whole test there.
TEST(MiscPages, EffectPagesHaveTheirPlaceShapeAndQuotedLines)
{
    for (const ExpectedPage& expected : expectedEffectPages())
        expectPageAsDescribed(miscTrick(expected.trick), expected);
}

// Spacing counts here as much as the digits: the blank middle row of the last rack is 25 blanks,
// 16 of margin and 9 of rack. Page 3 of N°42 has two rows because it shows two racks, and each is
// looked for as a block of its own.
TEST(MiscPages, QuotedDataLinesStandAsTheTrickShowsThem)
{
    // The cellar's racks keep 9 bottles a side on every page; the accountant's table holds
    // the numbers its rule gives (A4 is 768912, B8 1296632).
    const struct {
        int trick;
        int k;
        QStringList lines;
    } quoted[] = {
        {42, 1, {QStringLiteral("                1   7   1"), QStringLiteral("                7        7"),
                 QStringLiteral("                1   7   1")}},
        {42, 2, {QStringLiteral("                2   5   2"), QStringLiteral("                5       5"),
                 QStringLiteral("                2   5   2")}},
        {42, 3, {QStringLiteral("                3   3   3"), QStringLiteral("                3       3"),
                 QStringLiteral("                3   3   3")}},
        {42, 3, {QStringLiteral("                4   1   4"), QStringLiteral("                1       1"),
                 QStringLiteral("                4   1   4")}},
        {42, 4, {QStringLiteral("                6       3"), QString(25, QLatin1Char(' ')),
                 QStringLiteral("                3       6")}},
        {73, 1, {QStringLiteral("     36030          48040          510050 "),
                 QStringLiteral("     46223          58234          610245 "),
                 QStringLiteral("     66609          786112         8106215"),
                 QStringLiteral("     768912         888016         9108120"),
                 QStringLiteral("     870815         990920         10110025"),
                 QStringLiteral("     972718         1092824        11112930"),
                 QStringLiteral("     1074621        1194728        12114835"),
                 QStringLiteral("     1176524        1296632        13116740"),
                 QStringLiteral("     1278427        1398536        14118645")}},
    };
    for (const auto& q : quoted) {
        // The trace lasts for one turn of the loop and names the row in whatever fails within it.
        SCOPED_TRACE(testing::Message() << "N°" << q.trick << " effect " << q.k);
        const Page* page = miscTrick(q.trick).find(PageKind::Effect, q.k);
        // The page is dereferenced just below, so a missing one must stop the test here.
        ASSERT_NE(page, nullptr);
        expectQuotedLines(*page, q.lines);
    }
}

// Recomputes the table from the rule instead of comparing it with typed numbers, so a wrong digit
// in the page file shows even if the quoted lines above carry the same slip.
TEST(MiscPages, AccountantTableFollowsTheCodeRule)
{
    // Code value v (A = 30 + q, B = 40 + q, C = 50 + q): t + u, 2v, t - u (from ten when
    // u is larger), t x u, side by side. Row 2 is left out of the effect page's table.
    auto number = [](int v) {
        const int t = v / 10, u = v % 10;
        return QString::number(t + u) + QString::number(2 * v) + QString::number(t >= u ? t - u : t + 10 - u)
            + QString::number(t * u);
    };
    QStringList expected;
    // The values run across the three columns before going down a row, because the printed numbers
    // are collected from left to right, line by line. Nine rows of three give 27 numbers.
    for (int q : {0, 1, 3, 4, 5, 6, 7, 8, 9})
        for (int base : {30, 40, 50})
            expected << number(base + q);
    QStringList printed;
    // Becomes true at the first font change and stays so. The text before it is left out of the
    // comparison, and words in any text line after it would make the lists differ.
    bool table = false;
    for (const PageItem& item : miscTrick(73).find(PageKind::Effect, 1)->items) {
        if (std::holds_alternative<FontChange>(item))
            table = true;
        else if (const auto* line = std::get_if<TextLine>(&item); line && table)
            printed << line->text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    EXPECT_EQ(printed, expected);
}

// Compares the text lines of whole pages, so two tricks with one source must agree on the wording
// as well as on the number of sources.
TEST(MiscPages, TricksCitingTheSameSourceShowTheSamePage)
{
    auto linesOf = [](int trick) { return textLinesOf(*miscTrick(trick).find(PageKind::Bibliography, 1)); };
    EXPECT_EQ(linesOf(15), linesOf(16));
    EXPECT_EQ(linesOf(20), linesOf(21));
    EXPECT_EQ(linesOf(51), linesOf(128));
    // Index 1 is the second text line of the page.
    EXPECT_EQ(linesOf(56)[1], QStringLiteral("Ce tour vient de trois revues et de deux ouvrages."));
    // The pages with several entries set their size before the first line.
    const Page* n56 = miscTrick(56).find(PageKind::Bibliography, 1);
    const Page* n107 = miscTrick(107).find(PageKind::Bibliography, 1);
    // Both pointers are dereferenced below, so either one missing ends the test.
    ASSERT_TRUE(n56 && n107);
    // std::get throws when the first item is not a font change, so this checks the place of the
    // change as well as its size. A change that sets no size does not compare equal to 10.
    EXPECT_EQ(std::get<FontChange>(n56->items.front()).size, 10);
    EXPECT_EQ(std::get<FontChange>(n107->items.front()).size, 12);
}
