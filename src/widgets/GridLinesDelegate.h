#pragma once

#include <QStyledItemDelegate>

// Draws the cells of a report list with grid lines along their right and bottom edges.
class GridLinesDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A dotted frame around the whole current row while the view has the focus (for views that
    // select rows; their own focus mark is hard to see on a selected row).
    void setRowFocusShown(bool shown) { m_rowFocus = shown; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    bool m_rowFocus = false;
};
