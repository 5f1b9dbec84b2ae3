#include "GridLinesDelegate.h"

#include "CellFocus.h"

#include <QAbstractItemView>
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
    if (!m_rowFocus)
        return;
    // A view showing the focus on all columns keeps it from the cells: read it from the view.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const QModelIndex current = view ? view->currentIndex() : QModelIndex();
    if (!view || !view->hasFocus() || current.row() != index.row() || current.parent() != index.parent())
        return;
    QStyleOptionViewItem focused = option;
    focused.state |= QStyle::State_HasFocus;
    paintRowFocus(*painter, focused, index.column() == 0, index.column() == index.model()->columnCount(index.parent()) - 1);
}

QSize GridLinesDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // One pixel for the line under the row.
    return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 1);
}
