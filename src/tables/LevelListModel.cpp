/*
 * Table model over rows of strings whose first cell is the level key. The column count comes from
 * the captions given at construction, not from the rows. A row may hold fewer cells than there are
 * columns; a missing cell shows nothing and gets no alignment.
 */
#include "LevelListModel.h"

LevelListModel::LevelListModel(const QStringList &captions, QObject *parent)
    : QAbstractTableModel(parent), m_captions(captions)
{
}

int LevelListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LevelListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_captions.size());
}

QVariant LevelListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // checkIndex has already bounded the row, so at() stays in range here.
    const QStringList &cells = m_rows.at(index.row());
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return col < cells.size() ? QVariant(cells.at(col)) : QVariant();
    case Qt::TextAlignmentRole:
        // The level stays at the left, the numbers of a row that has them are centred.
        if (col > 0 && col < cells.size())
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        return {};
    case KeyRole:
        // value(0) gives an empty key for a row with no cells.
        return cells.value(0);
    default:
        return {};
    }
}

QVariant LevelListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_captions.size())
        return m_captions.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags LevelListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void LevelListModel::setRows(const QList<QStringList> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int LevelListModel::rowOf(const QString &key) const
{
    for (int r = 0; r < m_rows.size(); ++r) {
        // The first row whose first cell equals key wins; a row with no cells matches an empty
        // key.
        if (m_rows.at(r).value(0) == key)
            return r;
    }
    return -1;
}

QString LevelListModel::keyOf(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).value(0) : QString();
}
