#include "CellFocus.h"

#include <QPainter>
#include <QStyleOptionViewItem>

void paintCellFocus(QPainter &painter, const QStyleOptionViewItem &option)
{
    if (!(option.state & QStyle::State_HasFocus) || option.rect.width() < 4 || option.rect.height() < 4)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(option.rect);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 1, Qt::DotLine));
    painter.drawRect(option.rect.adjusted(1, 1, -2, -2));
    painter.restore();
}
