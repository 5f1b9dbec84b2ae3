#pragma once

class QPainter;
class QStyleOptionViewItem;

// The focus frame of an owner-drawn grid: a dotted frame just inside the current cell while the
// grid has the keyboard focus, so that a keyboard user sees where the arrows will move from.
// Called after the cell is painted.
void paintCellFocus(QPainter &painter, const QStyleOptionViewItem &option);
// The same frame around a whole row, painted cell by cell: the row's first cell draws its left
// edge, its last cell its right edge.
void paintRowFocus(QPainter &painter, const QStyleOptionViewItem &option, bool firstCell, bool lastCell);
