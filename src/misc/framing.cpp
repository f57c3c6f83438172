#include "misc/framing.h"

#include "misc/form2.h"
#include "misc/pageinput.h"
#include "platform/surface.h"

namespace misc {

void frameRect(platform::Surface& page, const QRect& rect, int width, const QColor& colour)
{
    page.setDrawWidth(width);
    page.setFillStyle(1);
    page.box(rect.left(), rect.top(), rect.right(), rect.bottom(), colour);
}

void frameCellAt(platform::Surface& page, const CellGrid& table, const QColor& colour, float x, float y)
{
    if (const auto c = table.cellAt(x, y))
        frameRect(page, table.cellRect(*c).adjusted(5, 5, -5, -5), 1, colour);
}

void addCellFraming(Form2& window, int number, const CellGrid& table, const QColor& colour)
{
    addPageClick(window, number, {.button = 1}, [&window, &table, colour] {
        frameCellAt(*window.page, table, colour, window.CurrentX, window.CurrentY);
    });
    addPageClick(window, number, {.button = 2, .state = {.fillStyle = 1, .drawWidth = 1}}, [&window, &table] {
        frameCellAt(*window.page, table, Qt::white, window.CurrentX, window.CurrentY);
    });
}

} // namespace misc
