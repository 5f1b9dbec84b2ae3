#include "GridLinesDelegate.h"

#include <QPainter>

void GridLinesDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Midlight).darker(115));
    const QRect r = option.rect;
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}

QSize GridLinesDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // One pixel for the line under the row.
    return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 1);
}
