/*
 * Serves a tablets table to a view from the rows and keys that setTable sets together; before the
 * first setTable it has no rows, and afterwards it has at least one.
 */
#include "TabletsTableModel.h"

using namespace Qt::StringLiterals;

namespace {
const QString kHeaders[TabletsTableModel::kColumns] = {u"Наименование"_s, u"Земля"_s, u"Вода"_s, u"Огонь"_s,
                                                        u"Воздух"_s};
}

int TabletsTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_shown)
        return 0;
    // An empty table still gives one row; data() finds nothing for it in m_rows and returns an
    // empty variant.
    return std::max(1, int(m_rows.size()));
}

int TabletsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant TabletsTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    // Covers that blank row and rows with fewer fields than columns.
    if (row >= m_rows.size() || index.column() >= m_rows.at(row).size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_rows.at(row).at(index.column());
    case KeyRole:
        return keyOf(row);
    default:
        return {};
    }
}

QVariant TabletsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumns)
        return kHeaders[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TabletsTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void TabletsTableModel::setTable(const QList<QStringList> &rows, const QStringList &keys)
{
    beginResetModel();
    m_rows = rows;
    m_keys = keys;
    m_shown = true;
    endResetModel();
}

int TabletsTableModel::rowOf(const QString &key) const
{
    // Keys past the rows name nothing shown.
    const int row = int(m_keys.indexOf(key));
    // indexOf's -1 for a missing key passes through, and a key found past the end of m_rows, say
    // at index 5 with 3 rows, also gives -1.
    return row < m_rows.size() ? row : -1;
}

QString TabletsTableModel::keyOf(int row) const
{
    // value() gives an empty string for a row that has no key.
    return row >= 0 && row < m_rows.size() ? m_keys.value(row) : QString();
}
