/*
 * Serves one group of the items page to a table view: column 0 is the item's name, and columns 1
 * to n are the group's columns, filled from the item's cells. setGroup swaps columns, items and
 * picture paths inside one model reset, and clear is setGroup with empty lists. Picture paths are
 * looked up by row, so a list shorter than the items gives the extra rows no path.
 */
#include "ItemsModel.h"

using namespace Qt::StringLiterals;

int ItemsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int ItemsModel::columnCount(const QModelIndex &parent) const
{
    // The name column is always there, so an empty or cleared group still has one column and no
    // rows.
    return parent.isValid() ? 0 : 1 + int(m_columns.size());
}

QVariant ItemsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ItemsFile::Item &item = m_items[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // A row shorter than the columns leaves its last cells without a value.
        if (index.column() == 0)
            return item.name;
        if (index.column() - 1 < item.cells.size())
            return item.cells[index.column() - 1];
        return {};
    case KeyRole:
        return item.name;
    case PictureRole:
        return m_pictures.value(index.row());
    default:
        return {};
    }
}

QVariant ItemsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        // Section 0 is the fixed name column, so section 1 maps to m_columns[0].
        return section == 0 ? u"Наименование"_s : m_columns[section - 1].title;
    }
    if (section < 0 || section >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case KeyRole:
        return m_items[section].name;
    case PictureRole:
        return m_pictures.value(section);
    default:
        return {};
    }
}

void ItemsModel::setGroup(const ItemsFile::Group &group, const QStringList &pictures)
{
    beginResetModel();
    m_columns = group.columns;
    m_items = group.items;
    m_pictures = pictures;
    endResetModel();
}

void ItemsModel::clear()
{
    setGroup({}, {});
}

int ItemsModel::columnWidth(int column) const
{
    // A column outside m_columns gets a default Column from value(), so its width is kDefaultWidth
    // (60).
    return column == 0 ? ItemsFile::kNameWidth : m_columns.value(column - 1).width;
}
