#include "misc/entourercase.h"

#include "misc/form2.h"
#include "platform/surface.h"

namespace misc {

namespace {

void drawRing(platform::Surface& page, QPoint centre, int radius, int width, const QColor& colour)
{
    page.setFillStyle(1);
    page.setDrawWidth(width);
    page.circle(centre.x(), centre.y(), radius, colour);
}

} // namespace

QPoint ringCentre4x4(Cell c)
{
    static constexpr std::array<int, 4> x{118, 200, 280, 361};
    static constexpr std::array<int, 4> y{90, 170, 250, 330};
    return {x[std::size_t(c.column - 1)], y[std::size_t(c.row - 1)]};
}

void ringCell4x4(platform::Surface& page, Cell c, const QColor& colour)
{
    drawRing(page, ringCentre4x4(c), 34, 3, colour);
}

void ringClickedCell(Form2& window)
{
    if (!onStartScreen(window, window.runningTrick()))
        return;
    if (const auto c = grid4x4().cellAt(window.CurrentX, window.CurrentY))
        ringCell4x4(*window.page, *c, window.page->foreColor());
}

const CellGrid& calendarGrid()
{
    static const CellGrid grille{{15, 68, 124, 180, 236, 292, 348, 400}, {135, 189, 243, 297, 351, 408}};
    return grille;
}

QPoint dateRingCentre(Cell c)
{
    static constexpr std::array<int, 7> x{40, 96, 152, 208, 264, 320, 376};
    static constexpr std::array<int, 5> y{162, 216, 270, 324, 378};
    return {x[std::size_t(c.column - 1)], y[std::size_t(c.row - 1)]};
}

void ringDate(platform::Surface& page, Cell c, const QColor& colour)
{
    drawRing(page, dateRingCentre(c), 20, 2, colour);
}

} // namespace misc
