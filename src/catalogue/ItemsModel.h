#pragma once

#include "ItemsFile.h"

#include <QAbstractTableModel>

// One group of the items page as the grid shows it: a name column, then the group's columns.
// The picture column is the vertical header: its display text is the item's name (for
// assistive tools), PictureRole the picture's full path.
class ItemsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        PictureRole = Qt::UserRole, // full path of the item's picture; empty when it has none
        KeyRole,                    // the item's name as the data file has it
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Shows the group; `pictures` holds each item's full picture path, in item order.
    void setGroup(const ItemsFile::Group &group, const QStringList &pictures);
    // The name column alone, no rows.
    void clear();

    // Width of a column in design pixels (the name column 150).
    int columnWidth(int column) const;

private:
    QList<ItemsFile::Column> m_columns; // after the name column
    QList<ItemsFile::Item> m_items;
    QStringList m_pictures;
};
