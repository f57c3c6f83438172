/*
 * Supplies the expected text pages and bibliographies of the seven dice tricks, with a lookup for
 * a trick's screen caption. The two tables are written out by hand, built on the first call and
 * then shared through const references. The lookup keeps no data here: it reads the dice window's
 * own profile and follows it, while a page caption changed in the program has to be changed here
 * too.
 */
#include "dicepages.h"

namespace dicepages {

using app::pages::PageKind;

// Rows are grouped by trick, the effect page first and then the secret pages from 1 up, so trick
// 79 takes four rows: one effect and three secret.
const std::vector<ExpectedPage>& expectedPages()
{
    // The F letters in a row's string match its font entries in number: "1 F 6 F 3 B 1" on trick
    // 79 has two and lists courier, then times.
    const QString courier = QStringLiteral("font Courier New 255,0,0");
    const QString times = QStringLiteral("font Times New Roman 78,118,112");
    // Eleven totals 7 apart: 10 + 10 x 7 = 80. Secret pages 1 and 2 of trick 83 both expect this
    // line, so they share it.
    const QString keyTotals = QStringLiteral("10 - 17 - 24 - 31 - 38 - 45 - 52 - 59 - 66 - 73 - 80");
    // Captions are spelt out because their wording varies: the effect captions of tricks 83 and
    // 111 read "1/1" without "page". A secret heading adds (suite) on a middle page and (fin) on
    // the last of several; a single page keeps the plain SECRET.
    static const std::vector<ExpectedPage> pages = {
        {26, PageKind::Effect, 1, "Tour N° 26 : Les dés sont jetés (effet, page 1/1)", "EFFET :", "EF",
         "3 B 1 B 7", {{309, 270, 320}}, {}, {}, {}},
        {26, PageKind::Secret, 1, "Tour N° 26 : Les dés sont jetés (secret, page 1/1)", "SECRET :", "ST",
         "4 F B 9", {}, {}, {courier}, {3, 6, 11, 55, 61, 36}},

        {28, PageKind::Effect, 1, "Tour N° 28 : La partie de dés (effet, page 1/1)", "EFFET :", "EF",
         "5 B 9", {}, {}, {}, {}},
        {28, PageKind::Secret, 1, "Tour N° 28 : La partie de dés (secret, page 1/2)", "SECRET :", "ST",
         "2 F B 12", {}, {}, {courier}, {5, 10, 15, 75, 81, 810, 813, 563}},
        {28, PageKind::Secret, 2, "Tour N° 28 : La partie de dés (secret, page 2/2)", "SECRET (fin) :", "ST",
         "F 3 B", {{313, 100, 170}}, {}, {times}, {}},

        {79, PageKind::Effect, 1, "Tour N° 79 : Prophétie avec trois dés (effet, page 1/1)", "EFFET :", "EF",
         "7 B 2 B 2", {{423, 450, 300}}, {}, {}, {}},
        {79, PageKind::Secret, 1, "Tour N° 79 : Prophétie avec trois dés (secret, page 1/3)", "SECRET :", "ST",
         "1 B 8 B 3", {}, {}, {}, {2331, 6, 2, 6, 626}},
        {79, PageKind::Secret, 2, "Tour N° 79 : Prophétie avec trois dés (secret, page 2/3)", "SECRET (suite) :", "ST",
         "1 F 6 F 3 B 1", {},
         {QStringLiteral("                 626"), QStringLiteral("                 143"),
          QStringLiteral("                 562"), QStringLiteral("                 235"),
          QStringLiteral("                 451"), QStringLiteral("                 314")},
         {courier, times}, {2331}},
        {79, PageKind::Secret, 3, "Tour N° 79 : Prophétie avec trois dés (secret, page 3/3)", "SECRET (fin) :", "ST",
         "", {{424, 150, 110}}, {}, {}, {}},

        {83, PageKind::Effect, 1, "Tour N° 83 : Le premier arrivé à 80 (effet, 1/1)", "EFFET :", "EF",
         "4 B1 2 B1", {{434, 240, 318}}, {}, {}, {}},
        {83, PageKind::Secret, 1, "Tour N° 83 : Le premier arrivé à 80 (secret, page 1/4)", "SECRET :", "ST",
         "2 B2 1 B2 11 B2", {}, {keyTotals}, {QStringLiteral("column 5")}, {3, 6, 9, 1, 10, 4, 14, 3, 17}},
        {83, PageKind::Secret, 2, "Tour N° 83 : Le premier arrivé à 80 (secret, page 2/4)", "SECRET (suite) :", "ST",
         "1 B2 8 B2 B2 2 B2", {}, {keyTotals}, {QStringLiteral("column 5")}, {80, 3, 2, 1}},
        {83, PageKind::Secret, 3, "Tour N° 83 : Le premier arrivé à 80 (secret, page 3/4)", "SECRET (suite) :", "ST",
         "8 B 1", {{436, 100, 310}}, {},
         {QStringLiteral("column 5"), QStringLiteral("column 3"), QStringLiteral("column 5")}, {3}},
        {83, PageKind::Secret, 4, "Tour N° 83 : Le premier arrivé à 80 (secret, page 4/4)", "SECRET (fin) :", "ST",
         "4 B2 2 B2 1 B2", {{437, 100, 300}}, {}, {QStringLiteral("column 5")}, {6, 9}},

        {106, PageKind::Effect, 1, "Tour N° 106 : Les points cachés (effet, page 1/1)", "EFFET :", "EF",
         "4 B 1 B 4", {{461, 484, 250}}, {}, {}, {}},
        {106, PageKind::Secret, 1, "Tour N° 106 : Les points cachés (secret, page 1/1)", "SECRET :", "ST",
         "6 B1 1 B1 3", {}, {}, {}, {7, 1, 6, 2, 5, 3, 4, 21, 7}},

        {111, PageKind::Effect, 1, "Tour N° 111 : Les points révélés (effet, 1/1)", "EFFET :", "EF",
         "10", {{477, 200, 310}}, {}, {}, {5, 5, 10, 10}},
        {111, PageKind::Secret, 1, "Tour N° 111 : Les points révélés (secret, page 1/1)", "SECRET :", "ST",
         "5 B F 8", {}, {}, {courier}, {350, 3, 6, 1, 6, 11, 55, 65, 71, 710, 711, 361}},

        {125, PageKind::Effect, 1, "Tour N° 125 : Je devine les points (effet, page 1/1)", "EFFET :", "EF",
         "6 B 1", {{494, 200, 250}}, {}, {}, {1, 5}},
        {125, PageKind::Secret, 1, "Tour N° 125 : Je devine les points (secret, page 1/1)", "SECRET :", "ST",
         "2 B F 9", {}, {}, {courier}, {5, 5, 2, 10, 11, 55, 57, 52}},
    };
    return pages;
}

// Tricks 79, 106 and 125 have no row, matching the starts that hide the OPTIONSBIBLIO item; a
// trick gaining or losing its bibliography changes both places.
const std::vector<ExpectedBibliography>& expectedBibliographies()
{
    static const std::vector<ExpectedBibliography> bibliographies = {
        {26, 11, 3},
        {28, 0, 1},
        {83, 14, 2},
        {111, 0, 1},
    };
    return bibliographies;
}

// Gives the caption a trick starts with, so 28 yields its part 1 caption, ending in (1/2), even
// though part 2 has another.
QString trickScreenCaption(int trick)
{
    // The profile must point to a trick table; the first row with the number wins.
    for (const app::TrickInfo& row : *dice::deajouerProfile().tricks)
        if (row.number == trick)
            return row.startCaption;
    // An unknown trick number gives a null string, not an error.
    return {};
}

} // namespace dicepages
