#pragma once

#include <QRect>
#include <QString>

class QPainter;

// Draws text into a grid cell with the painter's current font and pen, as the owner-drawn
// grids need it: the cell shrinks by 2 pixels on each side, the block is placed by layout
// (0 top, 1 centre, 2 bottom), each line aligned by alignment (0 left, 1 right, 2 centre);
// CR LF always breaks a line, word wrap breaks long lines between words, a tab advances to
// the next stop every eight average character widths. The text is clipped to the cell.
// rect is the caller's copy and is changed as the placement steps change it.
void DrawCellText(const QString &text, QPainter &painter, QRect &rect, int alignment, int layout, bool wordWrap);

// Height in pixels of the text block for the given width, with the line rules above.
int MeasureCellText(const QString &text, const QPainter &painter, int width, bool wordWrap);
