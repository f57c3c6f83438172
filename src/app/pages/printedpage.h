#pragma once
// A page as it reads on paper. The screen breaks prose by hand to fit the page box and
// aligns tables with blanks in whatever font the page uses; paper has the whole width of a
// sheet and sets tables, and whatever the page writes in a fixed-pitch font, line by line in
// such a font. Only the page's own text and pictures are read here: what the window draws
// on the page (card images, drawings, computed figures) is for whoever shows the page.
#include "app/pages/pageformat.h"
#include <QStringList>
#include <vector>

namespace app::pages {

struct PrintedBlock {
    enum class Kind {
        Prose,     // the lines of one paragraph, joined
        Line,      // a line the page sets apart: a heading, a step of a list, a screen text
        Table,     // lines aligned with blanks or in a fixed-pitch font
        Picture,   // one of the page's numbered bitmaps
    };
    Kind kind = Kind::Prose;
    // Prose and Line: one text. Table: its lines, for a fixed-pitch font, each column at
    // the place the page shows it (the block's common indent taken off). A table is a run
    // of lines with two blanks between words or in a fixed-pitch font, the lines moved
    // right that follow them, and the line a row's list runs on into; a line alone in a
    // fixed-pitch font, lined up with nothing, is prose.
    QStringList lines;
    int indent = 0;            // Line: blanks before it on the page, in page pixels
    bool fixedPitch = false;   // Prose and Line: set in a fixed-pitch font on the page
    bool italic = false;
    bool underline = false;
    Picture picture;
    // The index in the page's items of the item it starts with: where the page shows it.
    std::size_t item = 0;
};

// The page's blocks in its order, its lines starting at the given column.
std::vector<PrintedBlock> printedBlocks(const Page& page, int column);

} // namespace app::pages
