#pragma once
// Where a click on the page of a board lands. The boards test their regions strictly, so
// that a click on a border belongs to no piece.
#include "misc/form2.h"
#include "misc/pageinput.h"
#include <QPointF>
#include <QRect>

namespace misc {

// The click point the page's MouseDown handed over in the window's current position.
inline QPointF clickPoint(const Form2& window) { return {window.CurrentX, window.CurrentY}; }

// left < x < right and top < y < bottom.
inline bool strictlyInside(QPointF p, int left, int top, int right, int bottom)
{
    return strictlyInside(QRect(QPoint(left, top), QPoint(right, bottom)), float(p.x()), float(p.y()));
}

// Within d of the centre on both axes: |x - cx| < d and |y - cy| < d.
inline bool closeTo(QPointF p, QPoint centre, int d)
{
    return strictlyInside(p, centre.x() - d, centre.y() - d, centre.x() + d, centre.y() + d);
}

} // namespace misc
