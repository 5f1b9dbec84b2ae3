#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Paints the data cells of the drop grid: the rows of one monster joined, monsters separated by
// a darker line, and the chosen element's cells of highlighted rows in yellow.
class DropGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // elementColumn(): the grid column of the element chosen for highlighting.
    DropGridDelegate(std::function<int()> elementColumn, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    std::function<int()> m_elementColumn;
};
