#pragma once
// The card pages written so far, as the trick descriptions give them: caption, heading,
// style, the shape of the body, the pictures and the lines that must stand as they are.
// The rows are split by trick number into three files so that each range can be written
// on its own; the ways of reading a page that those files share are here.
#include "app/pages/pageformat.h"
#include "support/expectedpage.h"
#include "support/pageshape.h"
#include "app/pages/pagelibrary.h"
#include <QColor>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

// shape: runs of text lines as numbers, "B" for a blank line, "F" for a font change
// ("3 B 1 B", "2 F 13"); pictures: {bitmap, dx, dy} in page order.
using testsupport::ExpectedPage;

const std::vector<ExpectedPage>& expectedPagesFirstTricks();    // N°2 to N°66
const std::vector<ExpectedPage>& expectedPagesMiddleTricks();   // N°67 to N°89
const std::vector<ExpectedPage>& expectedPagesLastTricks();     // N°91 to N°133

// The pages of a card trick as the program holds them; throws when the trick or the page
// has no page file, so that a missing file fails the test that asks for it.
const app::pages::TrickPages& cardTrick(int number);
const app::pages::Page& pageOf(int trick, app::pages::PageKind kind, int k);

// Everything on a page but its text lines and its picture, one entry per item in page
// order, written as the page files write them; a font change names only the attributes
// it sets.
QStringList extrasOf(const app::pages::Page& page);

// What one page holds besides its text lines and its picture, as extrasOf writes it.
struct ExpectedExtras {
    int trick;
    app::pages::PageKind kind;
    int k;
    QStringList items;
};

// Data lines quoted in the middle of a page, which must stand there together, as they
// are, in this order.
struct QuotedLines {
    int trick;
    app::pages::PageKind kind;
    int k;
    QStringList lines;
};
void expectQuotedLines(const QuotedLines& quoted);
// The same for a page of any window: the lines stand together, in this order.
void expectQuotedLines(const app::pages::Page& page, const QStringList& lines);

// A page of any window has the place, shape and pictures the row gives, and ends with its
// exact lines.
void expectPageAsDescribed(const app::pages::TrickPages& trick, const ExpectedPage& expected);

using testsupport::colourText;
using testsupport::textLinesOf;

// The kind of one source a bibliography counts.
enum class Source { Book, Magazine };

// A bibliography page: its font size (set before the first line, nothing but the size),
// the kinds of its sources, and the place it takes (no caption of its own,
// "BIBLIOGRAPHIE :", style "EF").
struct ExpectedBibliography {
    int trick;
    double size;
    std::vector<Source> sources;
};
void expectBibliography(const ExpectedBibliography& expected);
