// Expected card pages of tricks N°67 to N°89: the rows every written page is checked
// against, then what those rows cannot hold: quoted lines in the middle of a page, the
// card layouts and positioned texts of the pages, and the bibliography entries.
#include "pagefixture.h"
#include <QPoint>
#include <gtest/gtest.h>
#include <optional>

using app::pages::PageKind;

// Gives callers one fixed table of page rows and checks, in five tests, page details that need
// more than a row. The tests that inspect items themselves share one pattern: fetch a page with
// pageOf, walk its items in order, keep those of one kind with std::get_if, and compare them with
// literal values written here. Quoted lines and bibliography rows go to shared expect helpers
// instead. The card layouts come from small builder functions, so expected and displayed cards can
// be compared index by index. The tests change no shared state and can run in any order.
const std::vector<ExpectedPage>& expectedPagesMiddleTricks()
{
    // Being a local static, the table is built on the first call and lives until the program ends,
    // so the returned reference stays valid and no other global object can use it before it is
    // built. Rows run by rising trick number, the effect page before the secret pages, and the
    // page number in the third place agrees with the "page n/m" of the title. A secret row carries
    // "ST" in the sixth place except the one of N°74, which carries "EF" like the effect rows.
    static const std::vector<ExpectedPage> pages = {
        // N°67
        {67, PageKind::Effect, 1, "Tour N° 67 : La carte manquante (effet, page 1/1)", "EFFET :", "EF",
         "10", {{405, 270, 290}}, {}},
        {67, PageKind::Secret, 1, "Tour N° 67 : La carte manquante (secret, page 1/2)", "SECRET :", "ST",
         "13", {}, {}},
        {67, PageKind::Secret, 2, "Tour N° 67 : La carte manquante (secret, page 2/2)", "SECRET (fin) :", "ST",
         "11 B 2 B 1", {}, {QStringLiteral("Info! Un double-clic sur la carte montre sa face.")}},
        // N°68
        {68, PageKind::Effect, 1, "Tour N° 68 : Le tour des 20 cartes (effet, page 1/1)", "EFFET :", "EF",
         "6 B 1", {{406, 270, 270}}, {}},
        {68, PageKind::Secret, 1, "Tour N° 68 : Le tour des 20 cartes (secret, page 1/5)", "SECRET :", "ST",
         "13", {}, {}},
        {68, PageKind::Secret, 2, "Tour N° 68 : Le tour des 20 cartes (secret, page 2/5)", "SECRET (suite) :", "ST",
         "2 F 4 F 6", {}, {}},
        {68, PageKind::Secret, 3, "Tour N° 68 : Le tour des 20 cartes (secret, page 3/5)", "SECRET (suite) :", "ST",
         "10 B 3", {}, {}},
        {68, PageKind::Secret, 4, "Tour N° 68 : Le tour des 20 cartes (secret, page 4/5)", "", "ST",
         "F", {}, {}},
        {68, PageKind::Secret, 5, "Tour N° 68 : Le tour des 20 cartes (secret, page 5/5)", "", "ST",
         "F", {}, {}},
        // N°70
        {70, PageKind::Effect, 1, "Tour N° 70 : La carte sympathique (effet, page 1/1)", "EFFET :", "EF",
         "11", {}, {}},
        {70, PageKind::Secret, 1, "Tour N° 70 : La carte sympathique (secret, page 1/2)", "SECRET :", "ST",
         "7 B 5", {}, {}},
        {70, PageKind::Secret, 2, "Tour N° 70 : La carte sympathique (secret, page 2/2)", "SECRET (fin) :", "ST",
         "12 B 1", {}, {}},
        // N°71
        {71, PageKind::Effect, 1, "Tour N° 71 : Les cartes devinées (effet, page 1/1)", "EFFET :", "EF",
         "3 B 2 B 1", {}, {}},
        {71, PageKind::Secret, 1, "Tour N° 71 : Les cartes devinées (secret, page 1/3)", "SECRET :", "ST",
         "8 B 2", {}, {}},
        {71, PageKind::Secret, 2, "Tour N° 71 : Les cartes devinées (secret, page 2/3)", "SECRET (suite) :", "ST",
         "7", {}, {}},
        {71, PageKind::Secret, 3, "Tour N° 71 : Les cartes devinées (secret, page 3/3)", "SECRET (fin) :", "ST",
         "B B 1", {{414, 100, 200}}, {QStringLiteral("        Exemple :")}},
        // N°72
        {72, PageKind::Effect, 1, "Tour N° 72 : Le mystérieux carré (effet, page 1/1)", "EFFET :", "EF",
         "4 B 6 B 4", {}, {}},
        {72, PageKind::Secret, 1, "Tour N° 72 : Le mystérieux carré (secret, page 1/8)", "SECRET :", "ST",
         "12 B 2", {}, {}},
        {72, PageKind::Secret, 2, "Tour N° 72 : Le mystérieux carré (secret, page 2/8)", "SECRET (suite) :", "ST",
         "4 B 2 B 3 B 3", {}, {}},
        {72, PageKind::Secret, 3, "Tour N° 72 : Le mystérieux carré (secret, page 3/8)", "SECRET (suite) :", "ST",
         "5 F 4 F B 4 B 1", {}, {}},
        {72, PageKind::Secret, 4, "Tour N° 72 : Le mystérieux carré (secret, page 4/8)", "SECRET (suite) :", "ST",
         "1 B 7 B 4 B 1", {}, {}},
        {72, PageKind::Secret, 5, "Tour N° 72 : Le mystérieux carré (secret, page 5/8)", "SECRET (suite) :", "ST",
         "3 B 1 B 10", {}, {}},
        {72, PageKind::Secret, 6, "Tour N° 72 : Le mystérieux carré (secret, page 6/8)", "SECRET (suite) :", "ST",
         "6 B 8", {{417, 375, 175}}, {}},
        {72, PageKind::Secret, 7, "Tour N° 72 : Le mystérieux carré (secret, page 7/8)", "SECRET (suite) :", "ST",
         "5 F B 4 B F 4", {}, {}},
        {72, PageKind::Secret, 8, "Tour N° 72 : Le mystérieux carré (secret, page 8/8)", "SECRET (fin) :", "ST",
         "7 B 7", {}, {}},
        // N°74
        {74, PageKind::Effect, 1, "Tour N° 74 : Elimination parfaite (effet, page 1/1)", "EFFET :", "EF",
         "11 B 3", {}, {}},
        {74, PageKind::Secret, 1, "Tour N° 74 : Elimination parfaite (secret, page 1/1)", "SECRET :", "EF",
         "9 B 4", {}, {}},
        // N°75
        {75, PageKind::Effect, 1, "Tour N° 75 : Impossible découverte (effet, page 1/1)", "EFFET :", "EF",
         "2 B 9 B 1", {}, {}},
        {75, PageKind::Secret, 1, "Tour N° 75 : Impossible découverte (secret, page 1/1)", "SECRET :", "ST",
         "14", {{263, 500, 80}}, {}},
        // N°77
        {77, PageKind::Effect, 1, "Tour N° 77 : La carte au nombre aléatoire (effet, page 1/1)", "EFFET :", "EF",
         "4 B 9", {}, {}},
        {77, PageKind::Secret, 1, "Tour N° 77 : La carte au nombre aléatoire (secret, page 1/2)", "SECRET :", "ST",
         "2 B 7 B 5", {}, {}},
        {77, PageKind::Secret, 2, "Tour N° 77 : La carte au nombre aléatoire (secret, page 2/2)", "SECRET (fin) :", "ST",
         "4 B 6 F", {{421, 570, 440}}, {}},
        // N°78
        {78, PageKind::Effect, 1, "Tour N° 78 : L'ordinateur surdoué (effet, page 1/1)", "EFFET :", "EF",
         "2", {}, {}},
        {78, PageKind::Secret, 1, "Tour N° 78 : L'ordinateur surdoué (secret, page 1/3)", "SECRET :", "ST",
         "5 B 1 B 2 B 4", {}, {}},
        {78, PageKind::Secret, 2, "Tour N° 78 : L'ordinateur surdoué (secret, page 2/3)", "SECRET (suite) :", "ST",
         "10", {}, {}},
        {78, PageKind::Secret, 3, "Tour N° 78 : L'ordinateur surdoué (secret, page 3/3)", "SECRET (fin) :", "ST",
         "10 B 1", {}, {}},
        // N°80: "SECRET :" on all five secret pages
        {80, PageKind::Effect, 1, "Tour N° 80 : La pyramide du cartomane (effet, page 1/1)", "EFFET :", "EF",
         "16 B", {}, {}},
        {80, PageKind::Secret, 1, "Tour N° 80 : La pyramide du cartomane (secret, page 1/5)", "SECRET :", "ST",
         "16", {}, {}},
        {80, PageKind::Secret, 2, "Tour N° 80 : La pyramide du cartomane (secret, page 2/5)", "SECRET :", "ST",
         "16", {}, {}},
        {80, PageKind::Secret, 3, "Tour N° 80 : La pyramide du cartomane (secret, page 3/5)", "SECRET :", "ST",
         "10 B 5", {}, {}},
        {80, PageKind::Secret, 4, "Tour N° 80 : La pyramide du cartomane (secret, page 4/5)", "SECRET :", "ST",
         "8 B 2 B 4", {}, {}},
        {80, PageKind::Secret, 5, "Tour N° 80 : La pyramide du cartomane (secret, page 5/5)", "SECRET :", "ST",
         "2 B 1 B 5 B 4", {}, {}},
        // N°81
        {81, PageKind::Effect, 1, "Tour N° 81 : Le joueur de poker (effet, page 1/1)", "EFFET :", "EF",
         "5 B 5", {}, {}},
        {81, PageKind::Secret, 1, "Tour N° 81 : Le joueur de poker (secret, page 1/4)", "SECRET :", "ST",
         "3 F 4 F 8", {}, {}},
        {81, PageKind::Secret, 2, "Tour N° 81 : Le joueur de poker (secret, page 2/4)", "SECRET (suite) :", "ST",
         "3 B 4", {}, {}},
        {81, PageKind::Secret, 3, "Tour N° 81 : Le joueur de poker (secret, page 3/4)", "SECRET (suite) :", "ST",
         "12", {{432, 117, 343}}, {}},
        {81, PageKind::Secret, 4, "Tour N° 81 : Le joueur de poker (secret, page 4/4)", "SECRET (fin) :", "ST",
         "2 B 8", {}, {}},
        // N°84
        {84, PageKind::Effect, 1, "Tour N° 84 : La carte invisible (effet, page 1/1)", "EFFET :", "EF",
         "9 B 1 B 1", {}, {}},
        {84, PageKind::Secret, 1, "Tour N° 84 : La carte invisible (secret, page 1/1)", "SECRET :", "ST",
         "7 B 2", {}, {}},
        // N°86
        {86, PageKind::Effect, 1, "Tour N° 86 : Le tour de l'horloge (effet, page 1/1)", "EFFET :", "EF",
         "14 B 1", {}, {}},
        {86, PageKind::Secret, 1, "Tour N° 86 : Le tour de l'horloge (secret, page 1/2)", "SECRET :", "ST",
         "16", {}, {}},
        {86, PageKind::Secret, 2, "Tour N° 86 : Le tour de l'horloge (secret, page 2/2)", "SECRET (fin) :", "ST",
         "B B B B B", {{439, 100, 100}}, {}},
        // N°88
        {88, PageKind::Effect, 1, "Tour N° 88 : Entre 5 et 10 c'est la bonne (effet, page 1/1)", "EFFET :", "EF",
         "1 B 4", {{441, 200, 240}}, {}},
        {88, PageKind::Secret, 1, "Tour N° 88 : Entre 5 et 10 c'est la bonne (secret, page 1/2)", "SECRET :", "ST",
         "4 B 8", {}, {}},
        {88, PageKind::Secret, 2, "Tour N° 88 : Entre 5 et 10 c'est la bonne (secret, page 2/2)", "SECRET (fin) :", "ST",
         "10 B 2 B 2", {}, {}},
        // N°89
        {89, PageKind::Effect, 1, "Tour N° 89 : Une sur cinq (effet, page 1/1)", "EFFET :", "EF",
         "3 B 2", {}, {}},
        {89, PageKind::Secret, 1, "Tour N° 89 : Une sur cinq (secret, page 1/1)", "SECRET :", "ST",
         "11 B 2", {}, {}},
    };
    // Returned by reference, so a call after the first costs no copy of the rows.
    return pages;
}

namespace {

using namespace app::pages;

// Quoted lines that stand inside a page, one after the other.
const QuotedLines quotedRuns[] = {
    {68, PageKind::Secret, 2,
     {QStringLiteral("                    M U T U S"), QStringLiteral("                    N O M E N"),
      QStringLiteral("                    D E D I T"), QStringLiteral("                    C O C I S")}},
    {72, PageKind::Secret, 3,
     {QStringLiteral("4 de TREFLE (2)   0              0              0"),
      QStringLiteral("  0               0            3 de COEUR (1)   0"),
      QStringLiteral("  0               0              0            6 de COEUR (4)"),
      QStringLiteral("  0             5 de PIQUE (3)   0              0")}},
    {72, PageKind::Secret, 4, {QStringLiteral("Cliquez sur page suivante pour passer à la partie 2/4.")}},
    {72, PageKind::Secret, 7,
     {QStringLiteral("4 de TREFLE       AS de COEUR    DAME DE TREFLE    7 de TREFLE"),
      QStringLiteral("VALET de CARREAU  8 de PIQUE     3 de COEUR         2 de PIQUE"),
      QStringLiteral("5 de CARREAU      10 de PIQUE    3 de PIQUE         6 de COEUR"),
      QStringLiteral("4 de PIQUE        5 de PIQUE     6 de CARREAU       9 de CARREAU")}},
    {80, PageKind::Secret, 5, {QStringLiteral("      la dame de coeur aime beaucoup l'orange")}},
    {81, PageKind::Secret, 1,
     {QStringLiteral("AS-ROI-2-DAME-3-VALET-4-10-5-9-6-8-7-7-"),
      QStringLiteral("8-6-9-5-10-4-VALET-3-DAME-2-ROI-AS-ROI-"),
      QStringLiteral("2-DAME-3-VALET-4-10-5-9-6-8-7-7-8-6-9-5-"),
      QStringLiteral("10-4-VALET-3-DAME-2-ROI.")}},
};

} // namespace

// Hands each run of quotedRuns to the shared check. A run names its trick, kind and page, then its
// lines from top to bottom; a single line is also a run, as on page 4 of N°72. The blanks inside
// and before the texts are part of the literals, so reindenting a text changes what is expected.
TEST(MiddleTrickPages, QuotedLinesStandTogetherInsideTheirPage)
{
    for (const QuotedLines& run : quotedRuns)
        expectQuotedLines(run);
}

// Covers the four secret pages whose data lines are set in Courier New. Each page must hold
// exactly two font changes, and they are compared by their order: the first leads into the data
// lines, the second leads back to the text.
TEST(MiddleTrickPages, DataLinesChangeFontAndComeBackToTheTextFont)
{
    // The font change before the data lines and the one after them, as the pages give them.
    struct Case {
        // The trick number and the number of the secret page; the kind is not stored because the
        // four cases are all secret pages.
        int trick, k;
        // An empty optional is an expectation too: it equals only a font change that gives no
        // value for that field, so std::nullopt does not mean "any size". The colour has no such
        // empty form here and is given for each case.
        std::optional<QString> name; std::optional<double> size; QColor colour;
        std::optional<QString> backName; std::optional<double> backSize;
    };
    const QString courier = QStringLiteral("Courier New");
    const QString times = QStringLiteral("Times New Roman");
    // The size going back mirrors the size going in. N°72 drops to 12 on page 3 and to 10 on page
    // 7, so the second change must name 16 again; N°68 and N°81 leave the size alone on the way
    // in, so neither of their changes carries one.
    const Case cases[] = {
        {68, 2, courier, std::nullopt, QColor(255, 0, 0), times, std::nullopt},
        {72, 3, courier, 12, QColor(255, 0, 0), times, 16},
        {72, 7, courier, 10, QColor(255, 0, 0), times, 16},
        {81, 1, courier, std::nullopt, QColor(255, 0, 0), times, std::nullopt},
    };
    for (const Case& c : cases) {
        // Names the trick and page in a failure message, since the same expectations run for each
        // case of the loop.
        SCOPED_TRACE(testing::Message() << "N°" << c.trick << " page " << c.k);
        std::vector<FontChange> changes;
        // Items of other kinds make std::get_if return null and are passed over, so changes holds
        // the font changes in page order, without the texts between them.
        for (const PageItem& item : pageOf(c.trick, PageKind::Secret, c.k).items)
            if (const auto* change = std::get_if<FontChange>(&item))
                changes.push_back(*change);
        // Must come before the indexing below: with fewer than two changes, changes[0] or
        // changes[1] would read past the end. ASSERT leaves the whole test, so the cases after a
        // failing one are not run.
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_EQ(changes[0].name, c.name);
        EXPECT_EQ(changes[0].size, c.size);
        EXPECT_EQ(changes[0].colour, c.colour);
        EXPECT_EQ(changes[1].name, c.backName);
        EXPECT_EQ(changes[1].size, c.backSize);
        // The text colour to come back to is the same on the four pages, which is why Case has no
        // field for it.
        EXPECT_EQ(changes[1].colour, QColor(78, 118, 112));
    }
}

namespace {

// One card on a page, used both for the expected layouts and for what is read from a page. The
// defaults let a plain card be written as {name, x, y}, as in grid68 and row89; a card that is
// turned over or brought to the front spells out the last two fields.
struct CardAt {
    // Points to a string literal in the expected layouts and owns nothing. It is null in the
    // entries made by cardsOf, so the name of a displayed card has to be taken from cardNamesOf.
    const char* card;
    int x, y;
    CardPlacement::Face face = CardPlacement::Face::Own;
    bool front = false;
};

using Face = CardPlacement::Face;

// Keeps the card placements in page order and leaves their names out. Entry i belongs to name i of
// cardNamesOf, because both functions walk the same items with the same filter; a change to the
// filter of one has to be made in the other.
std::vector<CardAt> cardsOf(const Page& page)
{
    std::vector<CardAt> cards;
    for (const PageItem& item : page.items)
        if (const auto* card = std::get_if<CardPlacement>(&item))
            cards.push_back({nullptr, card->x, card->y, card->face, card->front});
    return cards;
}

// The second half of cardsOf: the names are held as QStrings in a list of their own, so no CardAt
// has to point into text whose lifetime it does not control.
QStringList cardNamesOf(const Page& page)
{
    QStringList names;
    for (const PageItem& item : page.items)
        if (const auto* card = std::get_if<CardPlacement>(&item))
            names << card->card;
    return names;
}

// Twenty cards of N°68's example in pairs: the back card, then the front card 20 px right
// and 36 px lower, each brought to the front.
std::vector<CardAt> pairs68()
{
    // Each inner pair is {back card, front card}. The order inside a pair and along the row is the
    // order in which the page must place its cards.
    const char* upper[][2] = {{"cardqs", "card7d"}, {"card10h", "cardas"}, {"cardkd", "card8h"},
                              {"cardac", "cardjs"}, {"card9h", "card10s"}};
    const char* lower[][2] = {{"cardah", "card8c"}, {"cardqc", "cardad"}, {"cardjh", "card10c"},
                              {"card9d", "cardjc"}, {"card8d", "cardks"}};
    std::vector<CardAt> cards;
    for (int j = 0; j < 5; ++j) {
        // Pairs stand 105 px apart. For j = 4 the back card is at 10 + 420 = 430, 20 and the front
        // card at 450, 56.
        cards.push_back({upper[j][0], 10 + 105 * j, 20, Face::Own, true});
        cards.push_back({upper[j][1], 30 + 105 * j, 56, Face::Own, true});
    }
    for (int j = 0; j < 5; ++j) {
        // The lower row is the upper one moved 20 px right and 170 px down: its first pair is at
        // (30, 190) and (50, 226), its last at (450, 190) and (470, 226).
        cards.push_back({lower[j][0], 30 + 105 * j, 190, Face::Own, true});
        cards.push_back({lower[j][1], 50 + 105 * j, 226, Face::Own, true});
    }
    return cards;
}

// N°68's grid on the letters of MUTUS, NOMEN, DEDIT, COCIS.
std::vector<CardAt> grid68()
{
    // One row per word and one column per letter. The two cards of a pair in pairs68 lie on the
    // two places of the same letter: cardqs is on the M of MUTUS and card7d on the M of NOMEN,
    // cardqc and cardad are on the two U of MUTUS. Swapping cards in one of the two tables breaks
    // this link with the other, and with the text about the letters UU that is checked on page 5.
    const char* rows[4][5] = {{"cardqs", "cardqc", "cardkd", "cardad", "card9d"},
                              {"card9h", "card10h", "card7d", "cardah", "card10s"},
                              {"cardac", "card8c", "cardjs", "cardjh", "card8h"},
                              {"card8d", "cardas", "cardks", "card10c", "cardjc"}};
    // Columns are 105 px apart and rows 102 px. The cards are added row by row, so cardad, in row
    // 0 and column 3, is entry 3 and stands at (345, 4).
    const int lefts[] = {30, 135, 240, 345, 450};
    const int tops[] = {4, 106, 208, 310};
    std::vector<CardAt> cards;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            cards.push_back({rows[r][c], lefts[c], tops[r]});
    return cards;
}

// The thirteen cards of N°78's effect page, side by side at height 200 and each brought to the
// front. The left edges are written out because the steps between them vary from 11 to 17 px, so
// no single step would give them.
std::vector<CardAt> fan78()
{
    return {{"card4h", 142, 200, Face::Own, true}, {"card5h", 159, 200, Face::Own, true},
            {"card7h", 174, 200, Face::Own, true}, {"card9h", 191, 200, Face::Own, true},
            {"card4s", 204, 200, Face::Own, true}, {"card5s", 219, 200, Face::Own, true},
            {"card7s", 233, 200, Face::Own, true}, {"card9s", 250, 200, Face::Own, true},
            {"cardad", 265, 200, Face::Own, true}, {"card2d", 278, 200, Face::Own, true},
            {"card8d", 289, 200, Face::Own, true}, {"cardqd", 305, 200, Face::Own, true},
            {"cardkc", 321, 200, Face::Own, true}};
}

// N°84: hearts and spades two to king face down, the two of spades face up and raised.
std::vector<CardAt> row84()
{
    // Runs parallel to lefts: entry i of one goes with entry i of the other, and both must keep
    // the 24 entries the loop below counts on. There is no ace in either suit.
    const char* cards[] = {"card2h", "card3h", "card4h", "card5h", "card6h", "card7h", "card8h", "card9h",
                           "card10h", "cardjh", "cardqh", "cardkh", "card2s", "card3s", "card4s", "card5s",
                           "card6s", "card7s", "card8s", "card9s", "card10s", "cardjs", "cardqs", "cardks"};
    const int lefts[] = {142, 174, 191, 204, 219, 233, 250, 265, 278, 289, 305, 321,
                         337, 369, 385, 401, 417, 433, 449, 465, 481, 497, 513, 525};
    std::vector<CardAt> row;
    for (int i = 0; i < 24; ++i) {
        // Compares the characters; == on two const char* would compare addresses. Only entry 12
        // matches, so card2s is expected at (337, 270) with its own face, while its neighbours
        // cardkh at 321 and card3s at 369 stay at 300 with their backs.
        const bool raised = QLatin1String(cards[i]) == QLatin1String("card2s");
        row.push_back({cards[i], lefts[i], raised ? 270 : 300, raised ? Face::Own : Face::Back, true});
    }
    return row;
}

// Five cards in one row at height 300, with their own faces and not brought to the front, both by
// the defaults of CardAt. The first step is 90 px and the others are 100 px.
std::vector<CardAt> row89()
{
    return {{"cardas", 40, 300}, {"card7d", 130, 300}, {"cardqh", 230, 300}, {"card8h", 330, 300},
            {"card9h", 430, 300}};
}

} // namespace

// Compares complete layouts: the number of cards, then name, place, face and front flag at each
// index. The right cards in another order fail as well, so the builders must list them in the
// order of the page's items.
TEST(MiddleTrickPages, CardLayoutsInTheirOrder)
{
    // The kind is part of the case here, since the layouts of N°78 and N°89 are on effect pages
    // and the others on secret pages.
    struct Case { int trick; PageKind kind; int k; std::vector<CardAt> cards; };
    const Case cases[] = {
        {68, PageKind::Secret, 4, pairs68()},
        {68, PageKind::Secret, 5, grid68()},
        {78, PageKind::Effect, 1, fan78()},
        {84, PageKind::Secret, 1, row84()},
        {89, PageKind::Effect, 1, row89()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N°" << c.trick << " page " << c.k);
        const Page& page = pageOf(c.trick, c.kind, c.k);
        const std::vector<CardAt> shown = cardsOf(page);
        const QStringList names = cardNamesOf(page);
        // Guards the indexing in the loop below. It covers names too, which has the same length as
        // shown because both come from the same filter over the same page.
        ASSERT_EQ(shown.size(), c.cards.size());
        for (size_t i = 0; i < c.cards.size(); ++i) {
            // Adds the expected card to the trace of trick and page, so a wrong coordinate in a
            // row of 24 cards can be found from the message.
            SCOPED_TRACE(c.cards[i].card);
            // The cast is there because Qt lists are indexed with a signed type while i is a
            // size_t.
            EXPECT_EQ(names[qsizetype(i)], QLatin1String(c.cards[i].card));
            EXPECT_EQ(shown[i].x, c.cards[i].x);
            EXPECT_EQ(shown[i].y, c.cards[i].y);
            EXPECT_EQ(shown[i].face, c.cards[i].face);
            EXPECT_EQ(shown[i].front, c.cards[i].front);
        }
    }
}

// Looks first for four texts at fixed places on secret pages, then at the drawn figure on page 2
// of N°77: its card, its lines and its font changes.
TEST(MiddleTrickPages, PositionedTextsAndTheRestartButtonFigure)
{
    // The text is kept as the bytes of the source literal and turned into a QString only when
    // compared.
    struct Text { int trick, k, x, y; const char* text; };
    const Text texts[] = {
        {68, 4, 100, 350, "Exemple. Cartes choisies : As de carreau et dame de trèfle."},
        {68, 5, 18, 414, "La Dame de trèfle et l'as de carreau sont aux lettres UU de MUTUS"},
        {77, 2, 196, 321, "Zone de clic : nombre 13 (forcé)"},
        {77, 2, 196, 360, "Zone de clic : nombre aléatoire"},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.text);
        // Becomes true once one item matches in x, y and text together. The page may hold other
        // positioned texts, and the order does not matter; a right text at a wrong place does not
        // count.
        bool found = false;
        for (const PageItem& item : pageOf(t.trick, PageKind::Secret, t.k).items)
            if (const auto* text = std::get_if<PositionedText>(&item))
                found = found || (text->x == t.x && text->y == t.y && text->text == QString::fromUtf8(t.text));
        EXPECT_TRUE(found);
    }

    // N°77's restart button stretched to the card at (100, 320), its three black lines and the
    // green labels in size 12.
    const Page& figure = pageOf(77, PageKind::Secret, 2);
    // The lambda is called on the spot and gives the first card placement of the page, or null if
    // there is none. Its return type is written out because the two return statements, a
    // CardPlacement pointer and nullptr, would not deduce to one type. The pointer leads into
    // figure.items and owns nothing.
    const auto* button = [&]() -> const CardPlacement* {
        for (const PageItem& item : figure.items)
            if (const auto* card = std::get_if<CardPlacement>(&item))
                return card;
        return nullptr;
    }();
    // Stops the test before the null pointer would be followed in the checks below.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->card, QStringLiteral("card7s"));
    // Wrapping both coordinates in a QPoint checks them in one comparison.
    EXPECT_EQ(QPoint(button->x, button->y), QPoint(100, 320));
    EXPECT_EQ(button->face, Face::Bitmap);
    EXPECT_EQ(button->bitmap, 158);
    EXPECT_EQ(button->fit, CardPlacement::Fit::Stretched);
    // Gathers the height of each line in page order while the loop checks what the lines have in
    // common: from x = 70 to x = 192, horizontal and black.
    QList<int> lineHeights;
    for (const PageItem& item : figure.items)
        if (const auto* line = std::get_if<DrawLine>(&item)) {
            EXPECT_EQ(line->x1, 70);
            EXPECT_EQ(line->x2, 192);
            EXPECT_EQ(line->y1, line->y2);
            EXPECT_EQ(line->colour, QColor(0, 0, 0));
            lineHeights << line->y1;
        }
    // Checks number, order and heights at once. It also covers a page with no lines, where the
    // loop above would run no check at all: the list would be empty and differ from the three
    // heights.
    EXPECT_EQ(lineHeights, (QList<int>{320, 334, 389}));
    // Applies to each font change on this page, so one added there for another text has to keep
    // size 12 and this green, or this check must be narrowed.
    for (const PageItem& item : figure.items)
        if (const auto* font = std::get_if<FontChange>(&item)) {
            EXPECT_EQ(font->size, 12);
            EXPECT_EQ(font->colour, QColor(0, 255, 0));
        }
}

// Splits the fifteen tricks of the page table in two: twelve have a row here and three are
// expected to have no bibliography page. A trick added to the table belongs in one of the two
// lists.
TEST(MiddleTrickPages, BibliographyEntriesByShapeAndSize)
{
    // Each row gives the trick, the size and the kinds of source it cites. N°81 is the one row
    // with several sources: two books and a magazine.
    const ExpectedBibliography rows[] = {
        {67, 16, {Source::Book}},     {70, 16, {Source::Magazine}}, {71, 16, {Source::Book}},
        {72, 16, {Source::Magazine}}, {74, 16, {Source::Magazine}},
        {75, 14, {Source::Magazine}}, {78, 14, {Source::Book}},     {80, 14, {Source::Magazine}},
        {81, 10, {Source::Book, Source::Book, Source::Magazine}},
        {84, 16, {Source::Book}},     {86, 16, {Source::Book}},     {89, 11, {Source::Book}},
    };
    // The tricks of this range without a bibliography page.
    for (int trick : {68, 77, 88})
        EXPECT_EQ(cardTrick(trick).countOf(PageKind::Bibliography), 0) << trick;
    for (const ExpectedBibliography& row : rows)
        expectBibliography(row);
}
