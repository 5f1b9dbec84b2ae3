#pragma once

class QPainter;
class QStyleOptionViewItem;

// The focus frame of an owner-drawn grid: a dotted frame just inside the current cell while the
// grid has the keyboard focus, so that a keyboard user sees where the arrows will move from.
// Called after the cell is painted.
void paintCellFocus(QPainter &painter, const QStyleOptionViewItem &option);
