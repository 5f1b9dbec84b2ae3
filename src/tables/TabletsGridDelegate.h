#pragma once

#include <QStyledItemDelegate>

// Paints the data cells of the tablets grid: names left-aligned, element values centred, both
// word-wrapped and centred vertically.
class TabletsGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
