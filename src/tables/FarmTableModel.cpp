/*
 * Serves FarmTableModel::Row values to the farm grid: column 0 holds the caption, columns 1 to 10
 * the fields, and KeyRole gives the row's file key. A row with an empty key shows nothing in any
 * role. When there are no rows, one row is still counted, and data answers it with nothing because
 * it lies past m_rows.
 */
#include "FarmTableModel.h"

#include "FarmTable.h"

int FarmTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(1, int(m_rows.size()));
}

int FarmTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FarmTable::kFields + 1;
}

QVariant FarmTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // This catches the lone blank row that rowCount reports for an empty table.
    if (index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    // A blank row (one whose key broke the reading) shows nothing at all.
    if (row.key.isEmpty())
        return {};
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (col == 0)
            return row.caption;
        // A row with fewer than ten cells shows its missing fields empty instead of going out of
        // range.
        if (col - 1 < row.cells.size())
            return row.cells.at(col - 1);
        return {};
    case Qt::BackgroundRole:
        // A default QBrush has the NoBrush style, so column 0 keeps the view's background until
        // setCaptionBrush is called.
        if (col == 0 && m_captionBrush.style() != Qt::NoBrush)
            return m_captionBrush;
        return {};
    case KeyRole:
        return row.key;
    default:
        return {};
    }
}

QVariant FarmTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount()) {
        const QStringList headers = FarmTable::headerTexts();
        if (section < headers.size())
            return headers.at(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags FarmTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void FarmTableModel::setRows(const QList<Row> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int FarmTableModel::rowOf(const QString &key) const
{
    // An empty key never matches, so a blank row, whose key is empty, is never found.
    if (key.isEmpty())
        return -1;
    for (int r = 0; r < m_rows.size(); ++r) {
        if (m_rows.at(r).key == key)
            return r;
    }
    return -1;
}

QString FarmTableModel::keyOf(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).key : QString();
}
