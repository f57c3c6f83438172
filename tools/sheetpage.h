#pragma once
// A page as it goes on a sheet: its text read as on paper (app/pages/printedpage.h), and
// what the window draws on the page itself (cards, grids, circles, boxes, computed
// figures, texts set at a point) as pictures of the page, with the lines the drawings
// reach (a table's rows print as text as well); each picture where the page shows it,
// between the paragraphs around it.
#include "app/pages/printedpage.h"
#include "screenpages.h"
#include <QImage>
#include <optional>
#include <vector>

struct SheetBlock {
    app::pages::PrintedBlock block;
    QImage drawing;   // for a picture block: a drawing of the page rather than its bitmap
};

// The page's blocks; without the page as shown, its text and pictures in the page's order.
std::vector<SheetBlock> sheetBlocks(const app::pages::Page& page, int column, const std::optional<ShownPage>& shown);

// Whether the window draws on the page itself.
bool drawsOnPage(const app::pages::Page& page);
