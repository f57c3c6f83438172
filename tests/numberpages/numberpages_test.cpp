// The number window's text pages as the magician reaches them: the page files against
// the descriptions of each page (caption, heading, style, shape, pictures, exact lines),
// the Effet, Secret and bibliography commands, the page buttons, the no-trick messages,
// the confidentiality lock and the hidden print commands.
#include "app/pages/pagelibrary.h"
#include "app/pages/pageplace.h"
#include "app/lock.h"
#include "numbers/chiffres.h"
#include "numbers/tricktable.h"
#include "support/mouse.h"
#include "support/expectedpage.h"
#include "support/pageshape.h"
#include "support/pixels.h"
#include "support/pagewindowtest.h"
#include <QAction>
#include <gtest/gtest.h>
#include <algorithm>

using app::pages::PageKind;
using namespace app::pages;
using testsupport::linesOf;

namespace {

// shape: runs of text lines as numbers, "B" for a blank line, "F" for a font change.
using testsupport::ExpectedPage;

// These short names keep each row of the table below on one line; the same constants are passed to
// find and countOf in the tests.
constexpr PageKind E = PageKind::Effect;
constexpr PageKind S = PageKind::Secret;
constexpr PageKind B = PageKind::Bibliography;

// Built on the first call and shared by reference afterwards. Two tests read it: one walks each
// row against the page files, the other only asks whether a trick has a row at all. A trick added
// to the trick table therefore needs rows here too, or FilesAgreeWithTheTrickList fails.
const std::vector<ExpectedPage>& expectedPages()
{
    // The columns are trick, kind, page within that kind, caption, heading, style, shape and
    // pictures. N°10's second secret page reads "F 5 B F 3": a font change, five lines, a blank,
    // another font change, three lines. The last two numbers of a picture are its offset on the
    // page: N°24's {307, 450, 200} is met again on screen at (450, 200). The first secret page is
    // headed "SECRET :", the last of several "(fin)" and those between "(suite)", so adding a page
    // to a trick also changes the heading of its former last page.
    static const std::vector<ExpectedPage> pages = {
        {10, E, 1, "Tour N° 10 : Pensez chacun à un nombre (effet, page 1/1)", "EFFET :", "EF", "15", {}},
        {10, S, 1, "Tour N° 10 : Pensez chacun à un nombre (secret, page 1/4)", "SECRET :", "ST", "4 B F 8", {}},
        {10, S, 2, "Tour N° 10 : Pensez chacun à un nombre (secret, page 2/4)", "SECRET (suite) :", "ST", "F 5 B F 3", {{294, 316, 270}}},
        {10, S, 3, "Tour N° 10 : Pensez chacun à un nombre (secret, page 3/4)", "SECRET (suite) :", "ST", "7 B F 4 F B 1", {}},
        {10, S, 4, "Tour N° 10 : Pensez chacun à un nombre (secret, page 4/4)", "SECRET (fin) :", "ST", "10", {}},
        {10, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {23, E, 1, "Tour N° 23 : La calculatrice savante (effet, page 1/1)", "EFFET :", "EF", "7 B 3 B", {}},
        {23, S, 1, "Tour N° 23 : La calculatrice savante (secret, page 1/1)", "SECRET :", "ST", "2 F B 6 F B 3", {}},
        {24, E, 1, "Tour N° 24 : Les anniversaires de mariage (effet, page 1/1)", "EFFET :", "EF", "1 B 7 B 3", {{307, 450, 200}}},
        {24, S, 1, "Tour N° 24 : Les anniversaires de mariage (secret, page 1/1)", "SECRET :", "ST", "2 F B 6 F B 3", {}},
        {25, E, 1, "Tour N° 25 : Je devine votre nombre (effet, page 1/1)", "EFFET :", "EF", "4 B 3", {{308, 250, 300}}},
        {25, S, 1, "Tour N° 25 : Je devine votre nombre (secret, page 1/1)", "SECRET :", "ST", "2 F 8 B 2", {}},
        {25, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {27, E, 1, "Tour N° 27 : Le mystère de l'anneau (effet, page 1/1)", "EFFET :", "EF", "11 B", {{310, 330, 235}}},
        {27, S, 1, "Tour N° 27 : Le mystère de l'anneau (secret, page 1/4)", "SECRET :", "ST", "6", {{312, 150, 200}}},
        {27, S, 2, "Tour N° 27 : Le mystère de l'anneau (secret, page 2/4)", "SECRET (suite) :", "ST", "2 B 10", {}},
        {27, S, 3, "Tour N° 27 : Le mystère de l'anneau (secret, page 3/4)", "SECRET (suite) :", "ST", "7 B 6", {}},
        {27, S, 4, "Tour N° 27 : Le mystère de l'anneau (secret, page 4/4)", "SECRET (fin) :", "ST", "4 B 1 B 2", {{311, 310, 230}}},
        {27, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {29, E, 1, "Tour N° 29 : Une affaire de nombres (effet, page 1/1)", "EFFET :", "EF", "5 B 2", {}},
        {29, S, 1, "Tour N° 29 : Une affaire de nombres (secret, page 1/1)", "SECRET :", "ST", "2 F 10 F B 1", {}},
        {29, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {30, E, 1, "Tour N° 30 : La soustraction du magicien (effet, page 1/1)", "EFFET :", "EF", "8 B 1", {{314, 330, 260}}},
        {30, S, 1, "Tour N° 30 : La soustraction du magicien (secret, page 1/1)", "SECRET :", "ST", "2 F 11 F B 1", {}},
        {30, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {31, E, 1, "Tour N° 31 : Les 9 animaux (effet, page 1/1)", "EFFET :", "EF", "4 B 3 B 1", {}},
        {31, S, 1, "Tour N° 31 : Les 9 animaux (secret, page 1/1)", "SECRET :", "ST", "1 F 7 F B 2 B 2", {{315, 250, 345}}},
        {35, E, 1, "Tour N° 35 : Le premier arrivé à 100 (effet, page 1/1)", "EFFET :", "EF", "5 B 2", {{320, 330, 260}}},
        {35, S, 1, "Tour N° 35 : Le premier arrivé à 100 (secret, page 1/3)", "SECRET :", "ST", "2 B 1 B 6", {}},
        {35, S, 2, "Tour N° 35 : Le premier arrivé à 100 (secret, page 2/3)", "SECRET (suite) :", "ST", "2 B 6", {}},
        {35, S, 3, "Tour N° 35 : Le premier arrivé à 100 (secret, page 3/3)", "SECRET (fin) :", "ST", "F 14 F B 1", {}},
        {35, B, 1, "", "BIBLIOGRAPHIE :", "EF", "F 1 B 2", {}},
        {36, E, 1, "Tour N° 36 : Le chiffre fétiche (effet, page 1/1)", "EFFET :", "EF", "7", {{321, 200, 250}}},
        {36, S, 1, "Tour N° 36 : Le chiffre fétiche (secret, page 1/1)", "SECRET :", "ST", "4 F B 4 F B 2", {{322, 280, 330}}},
        {36, B, 1, "", "BIBLIOGRAPHIE :", "EF", "F 1 B 2", {}},
        {38, E, 1, "Tour N° 38 : Jongler avec les chiffres (effet, page 1/1)", "EFFET :", "EF", "2 B 2 B 2 B 3", {}},
        {38, S, 1, "Tour N° 38 : Jongler avec les chiffres (secret, page 1/3)", "SECRET :", "ST", "2 B 13", {}},
        {38, S, 2, "Tour N° 38 : Jongler avec les chiffres (secret, page 2/3)", "SECRET (suite) :", "ST", "2 B 9", {}},
        {38, S, 3, "Tour N° 38 : Jongler avec les chiffres (secret, page 3/3)", "SECRET (fin) :", "ST", "6 B 4 B 2", {}},
        {38, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {45, E, 1, "Tour N° 45 : L'âge de la godasse! (effet, page 1/1)", "EFFET :", "EF", "6", {{341, 280, 270}}},
        {45, S, 1, "Tour N° 45 : L'âge de la godasse! (secret, page 1/1)", "SECRET :", "ST", "2 F 6 F B 1", {}},
        {45, B, 1, "", "BIBLIOGRAPHIE :", "EF", "F 1 B 2", {}},
        {46, E, 1, "Tour N° 46 : Calcul exact! (effet, page 1/1)", "EFFET :", "EF", "7", {{342, 250, 290}}},
        {46, S, 1, "Tour N° 46 : Calcul exact! (secret, page 1/1)", "SECRET :", "ST", "1 B F 2 B 2 B 3 B F 3", {{343, 360, 240}}},
        {46, B, 1, "", "BIBLIOGRAPHIE :", "EF", "F 1 B 2", {}},
        {55, E, 1, "Tour N° 55 : Le numéro de téléphone (effet, page 1/1)", "EFFET :", "EF", "5 B 9", {{353, 360, 230}}},
        {55, S, 1, "Tour N° 55 : Le numéro de téléphone (secret, page 1/1)", "SECRET :", "ST", "2 B 4 B F 3 B F 2", {}},
        {58, E, 1, "Tour N° 58 : Les trois chiffres révélés (effet, page 1/1)", "EFFET :", "EF", "4 B 1", {}},
        {58, S, 1, "Tour N° 58 : Les trois chiffres révélés (secret, page 1/1)", "SECRET :", "ST", "16", {}},
        {58, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {61, E, 1, "Tour N° 61 : La surprise du chef (effet, page 1/1)", "EFFET :", "EF", "1 B 2 B 5 B 1", {{384, 200, 350}}},
        {61, S, 1, "Tour N° 61 : La surprise du chef (secret, page 1/1)", "SECRET :", "ST", "1 B 1 F 3 B F 1", {{383, 220, 280}}},
        {61, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {65, E, 1, "Tour N° 65 : Une histoire d'additions (effet, page 1/1)", "EFFET :", "EF", "9 B 1 B", {{401, 515, 190}}},
        {65, S, 1, "Tour N° 65 : Une histoire d'additions (secret, page 1/2)", "SECRET :", "ST", "13", {}},
        {65, S, 2, "Tour N° 65 : Une histoire d'additions (secret, page 2/2)", "SECRET (fin) :", "ST", "5", {{402, 200, 200}}},
        {65, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {85, E, 1, "Tour N° 85 : Le nombre surprise (effet, page 1/1)", "EFFET :", "EF", "6 B 2", {{438, 332, 298}}},
        {85, S, 1, "Tour N° 85 : Le nombre surprise (secret, page 1/2)", "SECRET :", "ST", "1 B 3 B F 7", {}},
        {85, S, 2, "Tour N° 85 : Le nombre surprise (secret, page 2/2)", "SECRET (fin) :", "ST", "F 7 B 7", {}},
        {85, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {87, E, 1, "Tour N° 87 : Le nombre de trois chiffres (effet, page 1/1)", "EFFET :", "EF", "3 B 3", {{440, 245, 300}}},
        {87, S, 1, "Tour N° 87 : Le nombre de trois chiffres (secret, page 1/1)", "SECRET :", "ST", "3 B F 7 B F 1", {}},
        {87, B, 1, "", "BIBLIOGRAPHIE :", "EF", "F 1 B 2", {}},
        {92, E, 1, "Tour N° 92 : Le chiffre effacé deviné (effet, page 1/1)", "EFFET :", "EF", "9", {{448, 280, 328}}},
        {92, S, 1, "Tour N° 92 : Le chiffre effacé deviné (secret, page 1/1)", "SECRET :", "ST", "2 F 9 F B 3", {}},
        {92, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {96, E, 1, "Tour N° 96 : Le tour du gendarme (effet, page 1/1)", "EFFET :", "EF", "9 B 1 B", {{451, 400, 310}}},
        {96, S, 1, "Tour N° 96 : Le tour du gendarme (secret, page 1/1)", "SECRET :", "ST", "1 F B 10", {}},
        {96, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {99, E, 1, "Tour N° 99 : Le paquet des rouges et noires (effet, page 1/1)", "EFFET :", "EF", "12", {{454, 20, 340}}},
        {99, S, 1, "Tour N° 99 : Le paquet des rouges et noires (secret, page 1/1)", "SECRET :", "ST", "3 F 8 F 1", {{455, 210, 330}}},
        {99, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {100, E, 1, "Tour N° 100 : Le tour du 13/07 à 11 heures (effet, page 1/1)", "EFFET :", "EF", "7", {{456, 194, 295}}},
        {100, S, 1, "Tour N° 100 : Le tour du 13/07 à 11 heures (secret, page 1/1)", "SECRET :", "ST", "F 5 B 5 B F 1", {}},
        {100, B, 1, "", "BIBLIOGRAPHIE :", "EF", "F 1 B 2", {}},
        {101, E, 1, "Tour N° 101 : Récréations mathémagiques (effet, page 1/1)", "EFFET :", "EF", "2 B 2 B 2", {{457, 260, 260}}},
        {101, S, 1, "Tour N° 101 : Récréations mathémagiques (secret, page 1/1)", "SECRET :", "ST", "2 B 2 B 2", {}},
        {101, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {102, E, 1, "Tour N° 102 : Pair, impair (effet, page 1/1)", "EFFET :", "EF", "11", {{458, 230, 315}}},
        {102, S, 1, "Tour N° 102 : Pair, Impair (secret, page 1/1)", "SECRET :", "ST", "3 F 8 F B 2", {}},
        {103, E, 1, "Tour N° 103 : Deviner le nombre caché (effet, page 1/1)", "EFFET :", "EF", "6 B 1", {{459, 210, 270}}},
        {103, S, 1, "Tour N° 103 : Deviner le nombre caché (secret, page 1/2)", "SECRET :", "ST", "2 F 5 F 3 F 7", {}},
        {103, S, 2, "Tour N° 103 : Deviner le nombre caché (secret, page 2/2)", "SECRET (fin) :", "ST", "1 F B 6 B 7", {}},
        {104, E, 1, "Tour N° 104 : Le tour de 10 heures (effet, page 1/1)", "EFFET :", "EF", "7", {{460, 270, 180}}},
        {104, S, 1, "Tour N° 104 : Le tour de 10 heures (secret, page 1/1)", "SECRET :", "ST", "1 F 7 B F 5", {}},
        {115, E, 1, "Tour N° 115 : Indiscrétion (effet, page 1/1)", "EFFET :", "EF", "9 B 5", {{481, 360, 290}}},
        {115, S, 1, "Tour N° 115 : Indiscrétion (secret, page 1/1)", "SECRET :", "ST", "2 F 9 F 5", {}},
        {115, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {118, E, 1, "Tour N° 118 : Les deux chiffres du chef (effet, page 1/1)", "EFFET :", "EF", "6 B 2", {{484, 90, 320}}},
        {118, S, 1, "Tour N° 118 : Les deux chiffres du chef (secret, page 1/1)", "SECRET :", "ST", "2 B F 4 B 4", {}},
        {118, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {119, E, 1, "Tour N° 119 : L'as de l'addition (effet, page 1/1)", "EFFET :", "EF", "7 B 2", {{485, 520, 70}}},
        {119, S, 1, "Tour N° 119 : L'as de l'addition (secret, page 1/2)", "SECRET :", "ST", "7 B 4", {}},
        {119, S, 2, "Tour N° 119 : L'as de l'addition (secret, page 2/2)", "SECRET (fin) :", "ST", "4 B 2", {{486, 110, 250}}},
        {119, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
        {123, E, 1, "Tour N° 123 : Concordance de dates (effet, page 1/1)", "EFFET :", "EF", "10 B 1", {{492, 300, 320}}},
        {123, S, 1, "Tour N° 123 : Concordance de dates (secret, page 1/1)", "SECRET :", "ST", "1 B F 6 F B 2 B 2", {}},
        {123, B, 1, "", "BIBLIOGRAPHIE :", "EF", "1 B 2", {}},
    };
    return pages;
}

// Lines that must stand as they are, in this order, at the end of the page.
struct ExactLines {
    // The trick, the kind and k together pick out one page, in the same way as the first three
    // columns of expectedPages.
    int trick;
    PageKind kind;
    // Pages are counted from 1 within their own kind, so an effect page and a secret page can both
    // be number 1.
    int k;
    // A blank line inside the quotation is an entry of its own. N°35's quotation runs across the
    // second B of that page's shape "2 B 1 B 6": the single line of numbers, the blank, then the
    // first of the six lines that follow.
    QStringList lines;
};

// Holds only the few lines whose wording is checked; the other pages are checked by shape alone.
// N°35's series climbs by 11 from 1, so its ninth number is 1 + 8 x 11 = 89, and one more step
// reaches the 100 of the trick's title.
const std::vector<ExactLines>& exactLines()
{
    static const std::vector<ExactLines> lines = {
        {35, S, 1, {QStringLiteral("     1, 12, 23, 34, 45, 56, 67, 78 et 89."), QString(),
                    QStringLiteral("Commencez en disant 1, puis complétez toujours à 11")}},
        {101, S, 1, {QStringLiteral("Solutions :")}},
    };
    return lines;
}

// Looks the trick up in the program's own page library, under the family of number tricks. The
// result may be null when no page file answers to the number, so each caller asserts on it before
// reading anything through it. The caller only borrows the pointer.
const TrickPages* numberTrick(int number)
{
    return PageLibrary::program().find(QStringLiteral("numbers"), number);
}

} // namespace

// Goes from the table to the files, so a page that exists without a row here is not noticed by
// this test.
TEST(NumberPageFiles, WrittenPagesHaveTheirStructure)
{
    for (const ExpectedPage& expected : expectedPages()) {
        // The trace names the row in a failure message, which would otherwise give only the line
        // inside the loop. The kind is cast because QString::arg has no overload for a scoped
        // enumeration, so it shows as a number.
        SCOPED_TRACE(QStringLiteral("N°%1 kind %2 page %3").arg(expected.trick).arg(int(expected.kind)).arg(expected.k).toStdString());
        const TrickPages* trick = numberTrick(expected.trick);
        // A missing trick ends the whole test, not just this round of the loop: ASSERT returns
        // from the function, and the rows after it stay unchecked until the file is back.
        ASSERT_NE(trick, nullptr);
        // The helper is handed the whole trick and not one page, because the expected place
        // depends on the trick as well: "page 2/4" needs the title and the number of secret pages.
        testsupport::expectPlaceShapeAndPictures(*trick, expected);
    }
}

TEST(NumberPageFiles, QuotedLinesStandAsTheyAre)
{
    for (const ExactLines& expected : exactLines()) {
        SCOPED_TRACE(expected.trick);
        const TrickPages* trick = numberTrick(expected.trick);
        ASSERT_NE(trick, nullptr);
        const Page* page = trick->find(expected.kind, expected.k);
        // The page is looked up separately from the trick, so a trick that is present but lacks
        // this page stops here, before linesOf dereferences it.
        ASSERT_NE(page, nullptr);
        testsupport::expectLinesTogether(linesOf(*page), expected.lines);
    }
}

// Each file's page counts and bibliography agree with what the trick's start shows in the
// Effet and Secret menus and the Options menu; the caption's title is the start's.
TEST(NumberPageFiles, FilesAgreeWithTheTrickList)
{
    // The trick table leads here: each trick the menus offer must have its file. The table and the
    // files hold the same counts independently, so changing the number of pages means changing
    // both.
    for (const app::TrickInfo& row : numbers::trickTable()) {
        SCOPED_TRACE(row.number);
        const TrickPages* trick = numberTrick(row.number);
        ASSERT_NE(trick, nullptr) << "no page file";
        EXPECT_EQ(trick->effectPages, row.effectPages);
        EXPECT_EQ(trick->secretPages, row.secretPages);
        // The count becomes a yes or no to compare with the row's flag: a row that promises a
        // bibliography needs exactly one such page.
        EXPECT_EQ(trick->countOf(B) == 1, row.bibliography);
        // The start caption is the number followed by the file's title, as in "Tour N° 10 : Pensez
        // chacun à un nombre". The window tests rely on this when they build page captions from
        // startCaption.
        EXPECT_EQ(QStringLiteral("Tour N° %1 : ").arg(row.number) + trick->title, row.startCaption);
        // Every trick's pages are written, and described in expectedPages; each has a body.
        EXPECT_TRUE(std::any_of(expectedPages().begin(), expectedPages().end(),
                                [&](const ExpectedPage& p) { return p.trick == row.number; }))
            << "no expected pages";
        // secretPages is a number stored beside the pages, so agreeing with the table does not
        // prove that the pages exist. For N°10 this looks up pages 1 to 4 one by one and reports
        // each gap, since EXPECT lets the loop go on.
        for (int k = 1; k <= trick->secretPages; ++k)
            EXPECT_NE(trick->find(S, k), nullptr) << "secret page " << k;
        // Only the first effect page is looked up, as no number trick has a second one.
        EXPECT_NE(trick->find(E, 1), nullptr);
    }
}

// The written bibliography pages' font sizes: 12 for N°35, 14 for N°36, 45, 46, 87 and 100.
TEST(NumberPageFiles, BibliographySizes)
{
    // Both sorts are sampled. The tricks at 12 or 14 have the shape "F 1 B 2" in expectedPages,
    // with a font change ahead of the first line; those at 16 have plain "1 B 2".
    const std::pair<int, double> sizes[] = {{10, 16}, {35, 12}, {36, 14}, {45, 14}, {46, 14},
                                            {58, 16}, {87, 14}, {96, 16}, {100, 14}, {123, 16}};
    for (const auto& [number, size] : sizes) {
        SCOPED_TRACE(number);
        const TrickPages* trick = numberTrick(number);
        ASSERT_NE(trick, nullptr);
        const Page* page = trick->find(B, 1);
        ASSERT_NE(page, nullptr);
        // A page that never sets a size counts as 16, which is how N°10 passes without any font
        // change.
        double found = 16;
        // The size is optional within a font change: one that alters something else leaves the
        // value as it was. If several changes set a size, the last one on the page is the one
        // compared.
        for (const PageItem& item : page->items)
            if (const auto* f = std::get_if<FontChange>(&item); f && f->size)
                found = *f->size;
        EXPECT_EQ(found, size);
    }
}

// N°58's secret page sets its steps in from the secret pages' column and brings only its
// conclusion back to it.
TEST(NumberPageFiles, Trick58SecretStepsStandAtColumnFive)
{
    // Replays the page item by item to learn where each text line stands, because a line does not
    // carry its column: it takes the one set by the latest column change before it.
    const TrickPages* trick = numberTrick(58);
    ASSERT_NE(trick, nullptr);
    const Page* page = trick->find(S, 1);
    ASSERT_NE(page, nullptr);
    std::vector<int> columns;
    // Lines ahead of the first column change would stand at the secret pages' usual column, so the
    // replay has to start from it.
    int column = pageColumn(S);
    // Only column changes and text lines matter here; other items, such as font changes, pass
    // without touching either value.
    for (const PageItem& item : page->items) {
        if (const auto* change = std::get_if<ColumnChange>(&item))
            column = change->column;
        else if (std::holds_alternative<TextLine>(item))
            columns.push_back(column);
    }
    // Fifteen steps at column 5 and one conclusion at column 3 make the 16 lines of this page's
    // shape in expectedPages. The parentheses matter: with braces the vector would hold the two
    // values 15 and 5.
    std::vector<int> expected(15, 5);
    expected.push_back(3);
    EXPECT_EQ(columns, expected);
}

namespace {

// The number window opened for its pages.
class NumberPagesTest : public testsupport::PageWindowTest<numbers::Chiffres, app::WindowId::Chiffres> {
protected:
    // The start sequence every number trick shares (code, caption, the calculator screen),
    // without the questions of the trick's own scene.
    void demarrerCommun(int number)
    {
        // A number missing from the table fails the test but returns only from this helper; the
        // calling test carries on with no trick started.
        const app::TrickInfo* row = fenetre->trickInfo(number);
        ASSERT_NE(row, nullptr);
        fenetre->commonStart(row->number);
    }
    // Builds the caption expected on secret page k of n: secret(10, 2, 4) gives "Tour N° 10 :
    // Pensez chacun à un nombre (secret, page 2/4)". The trick must be in the table, as the row is
    // read without a check. n is passed by the test and not taken from the row, so the expected
    // count stays independent of it.
    QString secret(int trick, int k, int n) const
    {
        return fenetre->trickInfo(trick)->startCaption + QStringLiteral(" (secret, page %1/%2)").arg(k).arg(n);
    }
};

} // namespace

TEST_F(NumberPagesTest, NoTrickRunningEveryPageCommandSaysSo)
{
    // The list includes EFFETPAGE2 and SECRETPAGE5, which no number trick has: with no trick
    // running they give the same message as the others of their kind, whereas with one running
    // they stay silent.
    const struct { const char* item; const char* message; } cases[] = {
        {"EFFETPAGE1", "Vous devez démarrer un tour de brivane pour afficher les pages EFFET."},
        {"EFFETPAGE2", "Vous devez démarrer un tour de brivane pour afficher les pages EFFET."},
        {"SECRETPAGE1", "Vous devez démarrer un tour de brivane pour afficher les pages SECRET."},
        {"SECRETPAGE4", "Vous devez démarrer un tour de brivane pour afficher les pages SECRET."},
        {"SECRETPAGE5", "Vous devez démarrer un tour de brivane pour afficher les pages SECRET."},
        {"OPTIONSBIBLIO", "Vous devez démarrer un tour de brivane pour afficher cette rubrique."},
    };
    // Taken once before the loop, so each command is compared with the untouched window and a
    // change made by an earlier one would still show.
    const QString caption = legende();
    services.dialogs.cancelUnscripted();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Clearing the record on each round makes the count of one below speak for this command
        // alone.
        services.dialogs.clear();
        menu(QString::fromLatin1(c.item));
        // An assertion, since the checks after it read the last call and need one to be there.
        ASSERT_EQ(services.dialogs.calls().size(), 1u);
        // The messages hold accented letters, which take two bytes each in UTF-8, so reading them
        // as Latin-1 would split them; the item names are plain ASCII and can be read either way.
        EXPECT_EQ(services.dialogs.lastCall().prompt, QString::fromUtf8(c.message));
        EXPECT_EQ(services.dialogs.lastCall().style, 64);
        EXPECT_EQ(services.dialogs.lastCall().title, QStringLiteral("Information!"));
        EXPECT_EQ(legende(), caption);
        // The heading may be empty or still be the calculator's. Either is fine, as long as no
        // page heading has been put up.
        EXPECT_TRUE(fenetre->titrepage.isEmpty() || fenetre->titrepage == QStringLiteral("CALCULER :"));
    }
}

TEST_F(NumberPagesTest, EffectPageReplacesTheCalculatorScreenAndShowsItsPicture)
{
    // The common start is enough here: it brings up the calculator screen without the questions of
    // N°24's own scene, which would need answers.
    demarrerCommun(24);
    // Checked first so that the hidden controls below prove that the page took them away, and not
    // that they were never shown.
    EXPECT_TRUE(fenetre->Lecture->isVisible());
    menu(QStringLiteral("EFFETPAGE1"));
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 24 : Les anniversaires de mariage (effet, page 1/1)"));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("EFFET :"));
    EXPECT_EQ(fenetre->stylepage, QStringLiteral("EF"));
    // Showing a page does not end the trick: its code stays in place, and the next page command
    // still finds N°24 running.
    EXPECT_EQ(fenetre->codetour, QStringLiteral("A24"));
    for (QWidget* control : fenetre->calculatorControls())
        EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
    EXPECT_TRUE(fenetre->imagepage->isVisible());
    // The picture is placed from the page's top left corner, so the offset (450, 200) from N°24's
    // row is added to the page's own position.
    EXPECT_EQ(fenetre->imagepage->pos(), fenetre->page->pos() + QPoint(450, 200));

    // A secret page then replaces it; its picture-less page hides the box.
    menu(QStringLiteral("SECRETPAGE1"));
    EXPECT_EQ(legende(), secret(24, 1, 1));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("SECRET :"));
    EXPECT_EQ(fenetre->stylepage, QStringLiteral("ST"));
    EXPECT_FALSE(fenetre->imagepage->isVisible());
}

// No number trick has a second effect page or a fifth secret page: with a trick running
// these items only take the page's picture away.
TEST_F(NumberPagesTest, PagesThatNoTrickHasChangeNothing)
{
    // N°10's second secret page is the starting point because it has a picture, which gives the
    // two commands something to take away.
    ouvrirTour(10);
    menu(QStringLiteral("SECRETPAGE2"));
    const QString caption = legende();
    for (const char* item : {"EFFETPAGE2", "SECRETPAGE5"}) {
        menu(QString::fromLatin1(item));
        EXPECT_EQ(legende(), caption) << item;
        EXPECT_EQ(fenetre->titrepage, QStringLiteral("SECRET (suite) :")) << item;
        EXPECT_FALSE(fenetre->imagepage->isVisible()) << item;
    }
    // Nothing is said to the user either; the messages about starting a trick belong to the case
    // where none is running.
    EXPECT_TRUE(services.dialogs.calls().empty());
}

TEST_F(NumberPagesTest, PageButtonsWalkTheSecretPagesOneAtATime)
{
    ouvrirTour(10);
    // On the calculator screen and on the effect page the buttons do nothing.
    const QString screen = legende();
    // Both directions are tried from the calculator screen, where there is no current page to
    // count from.
    pageSuivante();
    pagePrecedente();
    EXPECT_EQ(legende(), screen);
    menu(QStringLiteral("EFFETPAGE1"));
    const QString effect = legende();
    pageSuivante();
    EXPECT_EQ(legende(), effect);

    menu(QStringLiteral("SECRETPAGE1"));
    // Going back from the first page stays on it and does not wrap round to the fourth.
    pagePrecedente();
    EXPECT_EQ(legende(), secret(10, 1, 4));
    // One press moves one page: from 1 the three presses show 2, 3 and 4, with the total of 4
    // unchanged in the caption.
    for (int k = 2; k <= 4; ++k) {
        pageSuivante();
        EXPECT_EQ(legende(), secret(10, k, 4));
    }
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("SECRET (fin) :"));
    // The last page is a stop as well. The press back that follows lands on page 3, which shows
    // that the extra press was not counted.
    pageSuivante();
    EXPECT_EQ(legende(), secret(10, 4, 4));
    pagePrecedente();
    EXPECT_EQ(legende(), secret(10, 3, 4));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("SECRET (suite) :"));

    // A trick with one secret page: nothing to page.
    ouvrirTour(23);
    // With a single page the first and the last are the same, so both buttons meet their stop at
    // once and the caption keeps "page 1/1".
    menu(QStringLiteral("SECRETPAGE1"));
    pageSuivante();
    pagePrecedente();
    EXPECT_EQ(legende(), secret(23, 1, 1));
}

// The bibliography keeps the caption of the page it replaces, so the page buttons go on
// from that page.
TEST_F(NumberPagesTest, BibliographyKeepsTheCaptionThePageButtonsFollow)
{
    ouvrirTour(10);
    // A middle page is chosen so that the next button has somewhere to go: page 3 after the
    // bibliography means that the place on page 2 was kept.
    menu(QStringLiteral("SECRETPAGE2"));
    menu(QStringLiteral("OPTIONSBIBLIO"));
    // Only the heading and the style turn to the bibliography's, with the style that effect pages
    // use; the caption still names secret page 2 of 4.
    EXPECT_EQ(legende(), secret(10, 2, 4));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("BIBLIOGRAPHIE :"));
    EXPECT_EQ(fenetre->stylepage, QStringLiteral("EF"));
    pageSuivante();
    EXPECT_EQ(legende(), secret(10, 3, 4));

    // A trick without a bibliography: the page stays as it was.
    ouvrirTour(23);
    menu(QStringLiteral("EFFETPAGE1"));
    menu(QStringLiteral("OPTIONSBIBLIO"));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("EFFET :"));
    EXPECT_TRUE(services.dialogs.calls().empty());
}

TEST_F(NumberPagesTest, LockKeepsEverySecretPageOutOfReach)
{
    // N°27 has four secret pages, so each of the four commands tried at the end would have a real
    // page to show if the lock let it through.
    ouvrirTour(27);
    menu(QStringLiteral("SECRETPAGE1"));
    // Locking acts on a window that is already open: the caption is checked straight afterwards,
    // with no further command in between.
    app::lockSecrets();
    // The secret page shown goes: the trick's screen comes back, and the page buttons lead
    // to no secret page from there.
    EXPECT_EQ(legende(), fenetre->trickInfo(27)->startCaption);
    pageSuivante();
    EXPECT_EQ(legende(), fenetre->trickInfo(27)->startCaption);
    menu(QStringLiteral("EFFETPAGE1"));
    const QString effect = legende();
    for (int k = 1; k <= 4; ++k) {
        // This calls the window's own click with the item name and not the menu helper used
        // elsewhere. The effect page is on show beforehand, so a refusal is visible as an
        // unchanged caption and heading.
        fenetre->click(QStringLiteral("SECRETPAGE%1").arg(k));
        EXPECT_EQ(legende(), effect) << k;
        EXPECT_EQ(fenetre->titrepage, QStringLiteral("EFFET :")) << k;
    }
}

// N°23's three matches: yellow bodies with green outlines, red heads on their top ends.
TEST_F(NumberPagesTest, Trick23EffectPageDrawsThreeMatches)
{
    ouvrirTour(23);
    menu(QStringLiteral("EFFETPAGE1"));
    // Taken once, after the effect page is up; the checks for all three matches read this same
    // image.
    const QImage vue = fenetre->page->snapshot();
    // The left edges of the matches, 40 pixels apart. For the first one, x = 214: the outline is
    // sought in column 214, the yellow and the red in columns 215 to 217. The head's centre is at
    // 216, so column 221 must hold no red.
    for (int x : {214, 254, 294}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(testsupport::hasColour(vue, QRect(x + 1, 340, 3, 20), QColor(255, 255, 0)));
        EXPECT_TRUE(testsupport::hasColour(vue, QRect(x, 330, 1, 30), QColor(20, 180, 20)));
        EXPECT_TRUE(testsupport::hasColour(vue, QRect(x + 1, 314, 3, 3), QColor(255, 0, 0)));
        // The head is twice as high as wide: nothing red 5 pixels beside its centre.
        EXPECT_FALSE(testsupport::hasColour(vue, QRect(x + 7, 316, 1, 4), QColor(255, 0, 0)));
    }
    // Columns 230 to 244 lie between the first match and the second at 254. Finding no yellow
    // there shows separate bodies and not one filled area.
    EXPECT_FALSE(testsupport::hasColour(vue, QRect(230, 320, 15, 40), QColor(255, 255, 0)));
}

namespace {

// Adds printable documents to the number window's fixture: one for N°10 and one bibliography for
// the number tricks. N°23 is left without a document on purpose, as the last test depends on that.
class NumberPrintTest : public NumberPagesTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the writes below go through the services it prepares.
        NumberPagesTest::SetUp();
        // The sentence stands between RTF control words, so the text expected in the print jobs is
        // "Tour dix." alone, without the markup.
        services.writeProgramFile("doc/toura10.rtf", "{\\rtf1\\ansi Tour dix.\\par}");
        services.writeProgramFile("doc/biblio03.rtf", "{\\rtf1\\ansi Bibliographie des chiffres.\\par}");
    }
    // Returns the text of the jobs so far in printing order. Nothing is cleared between calls, so
    // the counts in a test add up. Trimming drops the line end that the closing paragraph mark may
    // leave.
    QStringList imprimes() const
    {
        QStringList textes;
        for (const auto& job : services.printer.jobs)
            textes << job.text.trimmed();
        return textes;
    }
};

} // namespace

TEST_F(NumberPrintTest, TrickDocumentPrintsFromItsTextPagesOnly)
{
    ouvrirTour(10);
    menu(QStringLiteral("OPTIONSPRINTTOUR"));   // the calculator screen
    EXPECT_TRUE(imprimes().isEmpty());
    // The effect page and the first and last secret pages stand for the text pages; whichever one
    // is shown, the same document of the trick is printed.
    for (const char* page : {"EFFETPAGE1", "SECRETPAGE1", "SECRETPAGE4"}) {
        menu(QString::fromLatin1(page));
        menu(QStringLiteral("OPTIONSPRINTTOUR"));
    }
    // Three pages gave three jobs with the same text; this constructor makes a list of three equal
    // strings.
    EXPECT_EQ(imprimes(), QStringList(3, QStringLiteral("Tour dix.")));
    menu(QStringLiteral("OPTIONSBIBLIO"));
    menu(QStringLiteral("OPTIONSPRINTTOUR"));
    // Still three and not four: the bibliography replaced the text page, so the trick's document
    // no longer prints, even though the caption is still that of secret page 4.
    EXPECT_EQ(imprimes().size(), 3);
    // Both commands answered above although their menu items are not visible.
    EXPECT_FALSE(fenetre->item(QStringLiteral("OPTIONSPRINTTOUR"))->isVisible());
    EXPECT_FALSE(fenetre->item(QStringLiteral("OPTIONSPRINTBIBLIO"))->isVisible());
}

TEST_F(NumberPrintTest, BibliographyPrintsOnlyFromTheBibliographyPage)
{
    ouvrirTour(10);
    menu(QStringLiteral("EFFETPAGE1"));
    // The effect page prints the trick's document but not the bibliography; the same command works
    // below once the bibliography is shown.
    menu(QStringLiteral("OPTIONSPRINTBIBLIO"));
    EXPECT_TRUE(imprimes().isEmpty());
    menu(QStringLiteral("OPTIONSBIBLIO"));
    menu(QStringLiteral("OPTIONSPRINTBIBLIO"));
    EXPECT_EQ(imprimes(), QStringList{QStringLiteral("Bibliographie des chiffres.")});
}

// A missing document says so and prints nothing.
TEST_F(NumberPrintTest, MissingDocumentPrintsNothing)
{
    // N°23 has an effect page to print from but no document in the fixture, so the command gets
    // past the check on the page and fails on the file.
    ouvrirTour(23);
    menu(QStringLiteral("EFFETPAGE1"));
    services.dialogs.cancelUnscripted();
    menu(QStringLiteral("OPTIONSPRINTTOUR"));
    EXPECT_TRUE(imprimes().isEmpty());
    ASSERT_FALSE(services.dialogs.calls().empty());
    // Only the document's name is looked for, so the rest of the message can be reworded without
    // breaking this test.
    EXPECT_TRUE(services.dialogs.lastCall().prompt.contains(QStringLiteral("toura23")));
}
