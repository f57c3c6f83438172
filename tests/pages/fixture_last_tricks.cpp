// Expected card pages of tricks N°91 to N°133, and what those pages draw besides their
// text: card layouts, positioned texts, drawings and font changes, and their bibliography
// entries.
#include "pagefixture.h"
#include <gtest/gtest.h>

using app::pages::PageKind;

// Rows are grouped by trick, the effect page first and then the secret pages in order. The heading
// follows the page's place: "SECRET :" on the first page, "SECRET (suite) :" on those between and
// "SECRET (fin) :" on the last. A secret of a single page, as in N°109, 117, 121 and 122, keeps
// "SECRET :" and not the closing form. The caption repeats the page number and gives the total, so
// adding a page to a trick means changing the captions of its other pages of that kind too.
const std::vector<ExpectedPage>& expectedPagesLastTricks()
{
    // Some long rows can be checked by arithmetic. N°93 page 4 sorts a whole pack by the letters
    // in the name of the card: 2 + 7 + 16 + 13 + 10 + 3 + 1 = 52. The word DE is counted, so AS DE
    // COEUR gives 2 + 2 + 5 = 9 and QUATRE DE CARREAU 6 + 2 + 7 = 15. In N°98 page 2, "F 1 F B 14"
    // is the title between two font changes, a blank, then the line of suits and thirteen ranks.
    // The runs of blanks in those lines are part of the expected text.
    static const std::vector<ExpectedPage> pages = {
        {91, PageKind::Effect, 1, "Tour N° 91 : La carte du spectateur (effet, page 1/1)", "EFFET :", "EF",
         "2 B", {}, {}},
        {91, PageKind::Secret, 1, "Tour N° 91 : La carte du spectateur (secret, page 1/3)", "SECRET :", "ST",
         "3 B B B B 8", {{446, 70, 116}}, {}},
        {91, PageKind::Secret, 2, "Tour N° 91 : La carte du spectateur (secret, page 2/3)", "SECRET (suite) :", "ST",
         "B B B B B 11", {{447, 70, 43}}, {}},
        {91, PageKind::Secret, 3, "Tour N° 91 : La carte du spectateur (secret, page 3/3)", "SECRET (fin) :", "ST",
         "1 F 2 F 5", {}, {}},

        {93, PageKind::Effect, 1, "Tour N° 93 : La carte épelée (effet, page 1/1)", "EFFET :", "EF",
         "5", {}, {}},
        {93, PageKind::Secret, 1, "Tour N° 93 : La carte épelée (secret, page 1/4)", "SECRET :", "ST",
         "2 B F 1 F 9", {}, {}},
        // Underline on for lines 1 and 2, 4 and 7.
        {93, PageKind::Secret, 2, "Tour N° 93 : La carte épelée (secret, page 2/4)", "SECRET (suite) :", "ST",
         "F 2 F 1 F 1 F 2 F 1 F 5", {}, {}},
        {93, PageKind::Secret, 3, "Tour N° 93 : La carte épelée (secret, page 3/4)", "SECRET (suite) :", "ST",
         "F 3 F 8", {}, {}},
        {93, PageKind::Secret, 4, "Tour N° 93 : La carte épelée (secret, page 4/4)", "SECRET (fin) :", "ST",
         "14", {},
         {QStringLiteral("C = Coeur, P = Pique, K = Carreau, T = Trèfle."),
          QStringLiteral("A = As, V = Valet, D = Dame, R = Roi."),
          QStringLiteral("Dans un jeu de 52 cartes il y a"),
          QStringLiteral("2 cartes dont le total des lettres fait 9 : AC, AP."),
          QStringLiteral("7 cartes dont le total des lettres fait 10 : 6C, 10C,"),
          QStringLiteral("RC, 6P, 10P, RP, AT."),
          QStringLiteral("16 cartes dont le total des lettres fait 11 : 2C, 5C,"),
          QStringLiteral("7C, 8C, 9C, DC, 2P, 5P, 7P, 8P, 9P, DP, 6T, 10T, RT, AK."),
          QStringLiteral("13 cartes dont le total des lettres fait 12 : 3C, VC, 3P,"),
          QStringLiteral("VP, 2T, 5T, 7T, 8T, 9T, DT, 6K, 10K, RK."),
          QStringLiteral("10 cartes dont le total des lettres fait 13 : 4C, 4P, 3T,"),
          QStringLiteral("VT, 2K, 5K, 7K, 8K, 9K, DK."),
          QStringLiteral("3 cartes dont le total des lettres fait 14 : 4T, 3K, VK."),
          QStringLiteral("1 carte dont le total des lettres fait 15 : 4K.")}},

        {98, PageKind::Effect, 1, "Tour N° 98 : Divination d'une carte pensée (effet, page 1/1)", "EFFET :", "EF",
         "4 B 2", {}, {}},
        {98, PageKind::Secret, 1, "Tour N° 98 : Divination d'une carte pensée (secret, page 1/3)", "SECRET :", "ST",
         "16", {}, {}},
        // Each row: the rank right-aligned in 5, " :", then r, 13 + r, 26 + r and 39 + r in
        // fields of 5, 7, 7 and 8.
        {98, PageKind::Secret, 2, "Tour N° 98 : Divination d'une carte pensée (secret, page 2/3)", "SECRET (suite) :", "ST",
         "F 1 F B 14", {},
         {QStringLiteral("        Tableau des Correspondances"),
          QStringLiteral("        PIQUES  COEUR  TREFLE  CARREAU"),
          QStringLiteral("   AS :    1     14     27      40"),
          QStringLiteral("    2 :    2     15     28      41"),
          QStringLiteral("    3 :    3     16     29      42"),
          QStringLiteral("    4 :    4     17     30      43"),
          QStringLiteral("    5 :    5     18     31      44"),
          QStringLiteral("    6 :    6     19     32      45"),
          QStringLiteral("    7 :    7     20     33      46"),
          QStringLiteral("    8 :    8     21     34      47"),
          QStringLiteral("    9 :    9     22     35      48"),
          QStringLiteral("   10 :   10     23     36      49"),
          QStringLiteral("VALET :   11     24     37      50"),
          QStringLiteral(" DAME :   12     25     38      51"),
          QStringLiteral("  ROI :   13     26     39      52")}},
        {98, PageKind::Secret, 3, "Tour N° 98 : Divination d'une carte pensée (secret, page 3/3)", "SECRET (fin) :", "ST",
         "F 8 F F F", {}, {}},

        {109, PageKind::Effect, 1, "Tour N° 109 : Mission impossible (effet, page 1/1)", "EFFET :", "EF",
         "4", {{471, 150, 200}}, {}},
        {109, PageKind::Secret, 1, "Tour N° 109 : Mission impossible (secret, page 1/1)", "SECRET :", "ST",
         "7 B B B B B B 3", {{472, 160, 230}}, {}},

        {113, PageKind::Effect, 1, "Tour N° 113 : Les 4 as de l'expert (effet, page 1/1)", "EFFET :", "EF",
         "4", {}, {}},
        {113, PageKind::Secret, 1, "Tour N° 113 : Les 4 as de l'expert (secret, page 1/4)", "SECRET :", "ST",
         "3 F B 1 B F 7", {}, {}},
        {113, PageKind::Secret, 2, "Tour N° 113 : Les 4 as de l'expert (secret, page 2/4)", "SECRET (suite) :", "ST",
         "14", {}, {}},
        {113, PageKind::Secret, 3, "Tour N° 113 : Les 4 as de l'expert (secret, page 3/4)", "SECRET (suite) :", "ST",
         "7 B 4", {}, {}},
        {113, PageKind::Secret, 4, "Tour N° 113 : Les 4 as de l'expert (secret, page 4/4)", "SECRET (fin) :", "ST",
         "7", {}, {}},

        // The last line after 18 blanks, at size 24, then back to 16.
        {116, PageKind::Effect, 1, "Tour N° 116 : Réservation magique (effet, page 1/1)", "EFFET :", "EF",
         "9 B B B F 1 F", {}, {QStringLiteral("                  HÔTEL ****")}},
        {116, PageKind::Secret, 1, "Tour N° 116 : Réservation magique (secret, page 1/3)", "SECRET :", "ST",
         "12", {}, {}},
        {116, PageKind::Secret, 2, "Tour N° 116 : Réservation magique (secret, page 2/3)", "SECRET (suite) :", "ST",
         "12", {}, {}},
        {116, PageKind::Secret, 3, "Tour N° 116 : Réservation magique (secret, page 3/3)", "SECRET (fin) :", "ST",
         "14", {}, {}},

        {117, PageKind::Effect, 1, "Tour N° 117 : Tricherie (effet, page 1/1)", "EFFET :", "EF",
         "5 B 2", {{482, 160, 240}}, {}},
        {117, PageKind::Secret, 1, "Tour N° 117 : Tricherie (secret, page 1/1)", "SECRET :", "ST",
         "8 B B B B B B 2", {{483, 40, 240}}, {}},

        {121, PageKind::Effect, 1, "Tour N° 121 : L'erreur est humaine (effet, page 1/1)", "EFFET :", "EF",
         "5 B 3 B 2", {{489, 460, 240}}, {}},
        {121, PageKind::Secret, 1, "Tour N° 121 : L'erreur est humaine (secret, page 1/1)", "SECRET :", "ST",
         "8 B 2", {}, {}},

        {122, PageKind::Effect, 1, "Tour N° 122 : Le paquet des 25 (effet, page 1/1)", "EFFET :", "EF",
         "12", {}, {}},
        {122, PageKind::Secret, 1, "Tour N° 122 : Le paquet des 25 (secret, page 1/1)", "SECRET :", "ST",
         "8 B 2 B 4", {}, {}},

        {124, PageKind::Effect, 1, "Tour N° 124 : Apothéose magique (effet, page 1/1)", "EFFET :", "EF",
         "15", {}, {}},
        {124, PageKind::Secret, 1, "Tour N° 124 : Apothéose magique (secret, page 1/2)", "SECRET :", "ST",
         "12 B 2", {}, {}},
        {124, PageKind::Secret, 2, "Tour N° 124 : Apothéose magique (secret, page 2/2)", "SECRET (fin) :", "ST",
         "B 1 B", {}, {QStringLiteral("Ordre d'apparition des cartes")}},

        {126, PageKind::Effect, 1, "Tour N° 126 : Divination totale (effet, page 1/1)", "EFFET :", "EF",
         "4 B 3", {{495, 40, 245}}, {}},
        {126, PageKind::Secret, 1, "Tour N° 126 : Divination totale (secret, page 1/3)", "SECRET :", "ST",
         "2 B 2 B 5 B 4", {}, {}},
        {126, PageKind::Secret, 2, "Tour N° 126 : Divination totale (secret, page 2/3)", "SECRET (suite) :", "ST",
         "15", {}, {}},
        {126, PageKind::Secret, 3, "Tour N° 126 : Divination totale (secret, page 3/3)", "SECRET (fin) :", "ST",
         "1 B 11 B 1", {}, {}},

        {132, PageKind::Effect, 1, "Tour N° 132 : Le pouvoir de l'esprit (effet, page 1/1)", "EFFET :", "EF",
         "13 B 1", {}, {}},
        {132, PageKind::Secret, 1, "Tour N° 132 : Le pouvoir de l'esprit (secret, page 1/7)", "SECRET :", "ST",
         "16", {}, {}},
        {132, PageKind::Secret, 2, "Tour N° 132 : Le pouvoir de l'esprit (secret, page 2/7)", "SECRET (suite) :", "ST",
         "16", {}, {}},
        {132, PageKind::Secret, 3, "Tour N° 132 : Le pouvoir de l'esprit (secret, page 3/7)", "SECRET (suite) :", "ST",
         "7 B 7", {}, {}},
        {132, PageKind::Secret, 4, "Tour N° 132 : Le pouvoir de l'esprit (secret, page 4/7)", "SECRET (suite) :", "ST",
         "3 B 7 B 3", {}, {}},
        {132, PageKind::Secret, 5, "Tour N° 132 : Le pouvoir de l'esprit (secret, page 5/7)", "SECRET (suite) :", "ST",
         "7 B 8", {}, {}},
        {132, PageKind::Secret, 6, "Tour N° 132 : Le pouvoir de l'esprit (secret, page 6/7)", "SECRET (suite) :", "ST",
         "9 B 1", {}, {}},
        {132, PageKind::Secret, 7, "Tour N° 132 : Le pouvoir de l'esprit (secret, page 7/7)", "SECRET (fin) :", "ST",
         "4 B 4", {{499, 113, 290}}, {}},

        {133, PageKind::Effect, 1, "Tour N° 133 : Une chance sur 9 (effet, page 1/1)", "EFFET :", "EF",
         "15", {{509, 390, 340}}, {}},
        {133, PageKind::Secret, 1, "Tour N° 133 : Une chance sur 9 (secret, page 1/4)", "SECRET :", "ST",
         "12 B", {}, {}},
        {133, PageKind::Secret, 2, "Tour N° 133 : Une chance sur 9 (secret, page 2/4)", "SECRET (suite) :", "ST",
         "12", {}, {}},
        {133, PageKind::Secret, 3, "Tour N° 133 : Une chance sur 9 (secret, page 3/4)", "SECRET (suite) :", "ST",
         "13", {}, {}},
        // Two colour changes and no line at the column: the signal code is all positioned.
        {133, PageKind::Secret, 4, "Tour N° 133 : Une chance sur 9 (secret, page 4/4)", "SECRET (fin) :", "ST",
         "F F", {}, {}},
    };
    // The vector is static and built on the first call, so the returned reference remains valid
    // and later calls cost nothing.
    return pages;
}

namespace {

using namespace app::pages;

// Cards in a row at one top, each name followed by its left edge.
QStringList cardRow(int top, const QStringList& namesAndLefts, const QString& options = QString())
{
    // The cards are added in the order given, and that order counts because the test compares
    // whole lists.
    QStringList items;
    // The list is read two entries at a time, name then left edge. The condition i + 1 < size
    // keeps the second read inside the list: an empty list gives no items, and a last name without
    // an edge is dropped. The options are joined straight to the top with no blank between %3 and
    // %4, so they must bring their own, as " front" does: "card card2c 22 118 front". With the
    // default empty options the item ends at the top, with no trailing blank to spoil the
    // comparison.
    for (int i = 0; i + 1 < namesAndLefts.size(); i += 2)
        items << QStringLiteral("card %1 %2 %3%4").arg(namesAndLefts[i], namesAndLefts[i + 1]).arg(top).arg(options);
    return items;
}

// An ace laid with its shadow: a box of the text colour 5 pixels right and down.
QStringList aceWithShadow(const QString& card, int x, int y)
{
    // The card comes first and its box second, as they stand on the page. For cardas at 50, 150
    // the result is "card cardas 50 150" and "box 55 155 123 249 78,118,112 filled". The far
    // corner is counted from the card's corner and not from the box's, so the box is 68 by 94. The
    // fill settings are not part of the pair; the caller puts them in front once.
    return {QStringLiteral("card %1 %2 %3").arg(card).arg(x).arg(y),
            QStringLiteral("box %1 %2 %3 %4 78,118,112 filled").arg(x + 5).arg(y + 5).arg(x + 73).arg(y + 99)};
}

// Builds the expected items page by page, each written as the page script would have it, with
// numbers already worked out. The longer layouts are put together first and the short ones are
// written directly in the returned rows. Their order is that of the page, because the test
// compares complete lists: a font change has to stand before the text it colours. Column changes
// belong to the extras too, as the effect of N°133 shows with "column 3", although its text shape
// is simply "15".
std::vector<ExpectedExtras> expectedExtras()
{
    // Both pages of N°113 that show aces begin with these two settings, ahead of the first shadow
    // box.
    const QString shadowFill[] = {QStringLiteral("fillcolour 78,118,112"), QStringLiteral("fillstyle 0")};
    QStringList effect113{shadowFill[0], shadowFill[1]};
    // Four aces in two rows of two: lefts 50 and 150, tops 150 and 280. With the two settings in
    // front that makes ten items, a card and a box for each ace.
    effect113 << aceWithShadow("cardas", 50, 150) << aceWithShadow("cardah", 150, 150)
              << aceWithShadow("cardac", 50, 280) << aceWithShadow("cardad", 150, 280);
    // On the secret page the same four aces lie in one row at top 280, 100 pixels apart from 100
    // to 400. They also come in another order, diamonds, spades, hearts, clubs, so the two lists
    // cannot share their aces.
    QStringList secret113{shadowFill[0], shadowFill[1]};
    secret113 << aceWithShadow("cardad", 100, 280) << aceWithShadow("cardas", 200, 280)
              << aceWithShadow("cardah", 300, 280) << aceWithShadow("cardac", 400, 280);

    // The two rows of N°124 hold 25 and 27 cards, which makes the full pack of 52 with no card
    // twice. Neighbours stand 11 to 18 pixels apart, far less than the width of a card, so they
    // overlap and the order of the items matters. The text is cut at each blank, and the joined
    // pieces must therefore end with one, except the last. A missing or doubled blank would shift
    // the pairs, and names would be read as positions from there on.
    QStringList order124 = cardRow(118, QStringLiteral(
        "card2c 22 cardks 39 card7s 54 card8h 71 cardqc 84 card3d 99 card10s 113 cardah 130 card5c 145 "
        "card9d 158 cardjs 169 card6s 185 card4c 197 card2d 211 cardkd 223 card7h 238 card8s 251 cardqd 266 "
        "card3s 280 card10h 291 cardad 307 card5h 319 card9s 333 cardjh 351 card6c 366").split(' '), " front");
    // The second row is appended to the same list, 105 pixels lower, so the page is expected to
    // lay the whole upper row before it.
    order124 << cardRow(223, QStringLiteral(
        "card4d 21 card2s 37 cardkh 50 card7c 62 card8d 76 cardqs 90 card3h 102 card10c 116 cardac 130 "
        "card5s 144 card9h 158 cardjc 170 card6d 186 card4s 199 card2h 214 cardkc 229 card7d 244 card8c 257 "
        "cardqh 272 card4h 284 card6h 299 card3c 312 card10d 327 cardas 340 card5d 352 card9c 365 "
        "cardjd 378").split(' '), " front");

    // Digit k at (25 + 100c, 120 + 100r), its icon (bitmap 499 + k, own size) in the k-th
    // heart image at (100c, 140 + 100r).
    QStringList signal133{QStringLiteral("font colour=200,120,20"),
                          QStringLiteral("text 20 60 [ Code secret à mémoriser. ]"),
                          QStringLiteral("font colour=20,20,20")};
    // The heart for digit k is at index k - 1, ace first, so this order ties each icon to its
    // digit.
    const QStringList hearts{"cardah", "card2h", "card3h", "card4h", "card5h", "card6h", "card7h", "card8h", "card9h"};
    // The remainder of k - 1 by 3 gives the column and the quotient the row, both from 0, so the
    // digits fill a square of three by three from left to right and then down. For k = 5 both are
    // 1, which gives "text 125 220 [ 5 ]"; for k = 9 both are 2, which gives "text 225 320 [ 9 ]".
    for (int k = 1; k <= 9; ++k)
        signal133 << QStringLiteral("text %1 %2 [ %3 ]").arg(25 + 100 * ((k - 1) % 3)).arg(120 + 100 * ((k - 1) / 3)).arg(k);
    // A second loop is needed because the page has its nine digits first and its nine icons after
    // them; one loop would alternate the two and the lists would differ. For k = 5 it adds "card
    // card5h 100 240 bitmap 504 natural", so the icon starts 25 pixels left of its digit and 20
    // below. The bitmaps run from 500 to 508. With the three opening items the list has 21.
    for (int k = 1; k <= 9; ++k)
        signal133 << QStringLiteral("card %1 %2 %3 bitmap %4 natural")
                         .arg(hearts[k - 1]).arg(100 * ((k - 1) % 3)).arg(140 + 100 * ((k - 1) / 3)).arg(499 + k);

    // The font items can be counted against the F marks of the page table: N°98 page 3 has "F 8 F
    // F F" and four font lines here, N°116 has "F 1 F" and two. The six boxes of N°98 are each 80
    // wide and share their edges, from 29 to 509; the first is filled with 255,0,255 as the
    // clicked one, the others with 20,20,255. The drawing style is set to 5 before the boxes and
    // back to 0 after them. A page left out of these rows is not compared by the test below.
    return {
        {91, PageKind::Effect, 1, {QStringLiteral("card cardqh 260 200")}},
        {91, PageKind::Secret, 3, {QStringLiteral("font name=Courier New colour=255,0,0"),
                                   QStringLiteral("font name=Times New Roman colour=78,118,112")}},
        {93, PageKind::Effect, 1, cardRow(310, QStringLiteral(
             "cardah 38 cardks 128 card10c 228 card3s 328 card4h 428 cardjd 528").split(' '))},
        {93, PageKind::Secret, 1, {QStringLiteral("font underline=on"), QStringLiteral("font underline=off")}},
        {93, PageKind::Secret, 3, {QStringLiteral("font underline=on"), QStringLiteral("font underline=off")}},
        {98, PageKind::Secret, 2, {QStringLiteral("font name=Courier New colour=78,118,112 italic=on"),
                                   QStringLiteral("font italic=off")}},
        {98, PageKind::Secret, 3, {
             QStringLiteral("font name=Courier New colour=255,0,0"),
             QStringLiteral("font name=Times New Roman size=12 colour=20,180,20"),
             QStringLiteral("text 10 250 [En cliquant dans les cases bleues vous changerez de carte (A-B-C-D-E-F)]"),
             QStringLiteral("text 10 274 [         Note : La case cliquée deviendra rose.]"),
             QStringLiteral("drawwidth 1"), QStringLiteral("drawstyle 5"), QStringLiteral("font colour=20,20,255"),
             QStringLiteral("box 29 320 109 350 255,0,255 filled"), QStringLiteral("box 109 320 189 350 20,20,255 filled"),
             QStringLiteral("box 189 320 269 350 20,20,255 filled"), QStringLiteral("box 269 320 349 350 20,20,255 filled"),
             QStringLiteral("box 349 320 429 350 20,20,255 filled"), QStringLiteral("box 429 320 509 350 20,20,255 filled"),
             QStringLiteral("drawstyle 0"), QStringLiteral("font name=Times New Roman size=14 colour=20,20,255"),
             QStringLiteral("text 108 360 [Fonctionnement du tour]")}},
        {113, PageKind::Effect, 1, effect113},
        {113, PageKind::Secret, 1, {QStringLiteral("font name=Courier New colour=255,0,0"),
                                    QStringLiteral("font name=Times New Roman colour=78,118,112")}},
        {113, PageKind::Secret, 4, secret113},
        {116, PageKind::Effect, 1, {QStringLiteral("font size=24"), QStringLiteral("font size=16")}},
        {124, PageKind::Secret, 2, order124},
        {133, PageKind::Effect, 1, {QStringLiteral("column 3")}},
        {133, PageKind::Secret, 4, signal133},
    };
}

// Data lines quoted in the middle of a page.
const QuotedLines quotedLines[] = {
    {98, PageKind::Secret, 3, {QStringLiteral("2 + 4 + 8 + 32 = 46")}},
    {113, PageKind::Secret, 1, {QStringLiteral("   9 cartes - AK-AP-AC-AT - talon du jeu")}},
};

} // namespace

TEST(PageFiles, LastCardTricksDrawTheirLayoutsFiguresAndFonts)
{
    // The walk goes over the expected rows, and each row looks up its page. To have a page's
    // drawings and fonts compared, give it a row; a row with an empty list would state that the
    // page has none.
    for (const ExpectedExtras& expected : expectedExtras()) {
        // The trace names the row being checked, since a failed comparison shows the items but not
        // the page they belong to.
        SCOPED_TRACE(QStringLiteral("N°%1 %2 %3").arg(expected.trick)
                         .arg(expected.kind == PageKind::Effect ? "effect" : "secret").arg(expected.k).toStdString());
        // The lookup uses the kind as well as the number, because effect and secret pages are both
        // numbered from 1: N°113 has a row for effect page 1 and another for secret page 1.
        const Page* page = cardTrick(expected.trick).find(expected.kind, expected.k);
        // This must be fatal, as the next line dereferences the pointer. It ends the test at the
        // first page that cannot be found, so the rows after it and the quoted lines are then not
        // checked.
        ASSERT_NE(page, nullptr);
        // Items are compared as text, so the spelling has to match to the letter: the order of the
        // font attributes, the commas in a colour and the blanks inside the brackets all count.
        EXPECT_EQ(extrasOf(*page), expected.items);
    }
    // One of the quoted lines can be followed in the table of N°98 page 2: 2 + 4 + 8 + 32 = 46,
    // and 46 stands there in the row of 7 under CARREAU. The three leading blanks of the line from
    // N°113 belong to the quotation.
    for (const QuotedLines& quoted : quotedLines)
        expectQuotedLines(quoted);
}

TEST(PageFiles, LastCardTricksBibliographiesFollowTheirEntryShapes)
{
    // Each of these tricks has a single entry, a book or a magazine. A plain array is enough
    // because the rows are just walked once. The second number is 14 for N°98 and N°109 and 16 for
    // the others, so it cannot be taken as the same for the whole group.
    const ExpectedBibliography rows[] = {
        {93, 16, {Source::Book}},      {98, 14, {Source::Magazine}},  {109, 14, {Source::Magazine}},
        {113, 16, {Source::Book}},     {116, 16, {Source::Magazine}}, {122, 16, {Source::Book}},
        {126, 16, {Source::Book}},     {133, 16, {Source::Magazine}},
    };
    for (const ExpectedBibliography& row : rows)
        expectBibliography(row);
}
