/*
 * Draws keyboard-focus marks with a one-pixel dotted pen in a colour that contrasts with the
 * cell's selection state, clipped to the cell and with the painter restored afterwards.
 */
#include "CellFocus.h"

#include <QPainter>
#include <QStyleOptionViewItem>

void paintCellFocus(QPainter &painter, const QStyleOptionViewItem &option)
{
    // A cell under 4 pixels either way has no room for the inset frame.
    if (!(option.state & QStyle::State_HasFocus) || option.rect.width() < 4 || option.rect.height() < 4)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(option.rect);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 1, Qt::DotLine));
    // Inset one pixel; with a 1-pixel pen drawRect covers its width plus one, so a 20-wide cell
    // gets a frame from x 1 to 18.
    painter.drawRect(option.rect.adjusted(1, 1, -2, -2));
    painter.restore();
}

void paintRowFocus(QPainter &painter, const QStyleOptionViewItem &option, bool firstCell, bool lastCell)
{
    if (!(option.state & QStyle::State_HasFocus) || option.rect.height() < 4)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    const int top = r.top() + 1, bottom = r.bottom() - 1;
    // Inner cells run their lines to both edges, so the segments join into one frame across the
    // row.
    const int left = firstCell ? r.left() + 1 : r.left(), right = lastCell ? r.right() - 1 : r.right();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(r);
    painter.setPen(
        QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 1, Qt::DotLine));
    painter.drawLine(left, top, right, top);
    painter.drawLine(left, bottom, right, bottom);
    if (firstCell)
        painter.drawLine(left, top, left, bottom);
    if (lastCell)
        painter.drawLine(right, top, right, bottom);
    painter.restore();
}
