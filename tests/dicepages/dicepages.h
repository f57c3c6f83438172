#pragma once
// The dice window's text pages as the trick descriptions give them, and the window opened
// for driving them as the magician does.
#include "app/pages/pageformat.h"
#include "dice/deajouer.h"
#include "support/expectedpage.h"
#include "support/pagewindowtest.h"
#include <QList>
#include <QStringList>
#include <vector>

namespace dicepages {

// shape: runs of text lines as numbers; "B" an empty blank line, "B1" and "B2" blank
// lines of one and two blanks; "F" a font change ("4 F B 9").
// extras: the column and font changes in page order ("column 5", "font Courier New
// 255,0,0", "font size 11"). pictures: {bitmap, dx, dy}.
// example: numbers the worked example must show in this order (other numbers may stand
// between them).
using testsupport::ExpectedPage;

const std::vector<ExpectedPage>& expectedPages();

// A bibliography page: its font size (0: the reset's) and how many books it counts.
struct ExpectedBibliography {
    int trick;
    double size;
    int books;
};

const std::vector<ExpectedBibliography>& expectedBibliographies();

// The caption of a dice trick's own screen, part 1 for N°28.
QString trickScreenCaption(int trick);

// The dice window opened for its pages.
class DiceWindowTest : public testsupport::PageWindowTest<dice::Deajouer, app::WindowId::Deajouer> {};

} // namespace dicepages
