/*
 * Flat table model: headerData gives the column titles, data gives cell text for the display role
 * only, and each setter resets the whole model.
 */
#include "SkillTableModel.h"

int SkillTableModel::rowCount(const QModelIndex &parent) const
{
    // Child indexes have no rows or columns, which keeps the tree view flat.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SkillTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_head.size());
}

QVariant SkillTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    return {};
}

QVariant SkillTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_head.size())
        return m_head[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

void SkillTableModel::setColumns(const QStringList &head)
{
    beginResetModel();
    m_head = head;
    // New titles drop the old rows, so setRows has to follow setColumns.
    m_rows.clear();
    endResetModel();
}

void SkillTableModel::setRows(const QList<QStringList> &rows)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(rows.size());
    for (const QStringList &cells : rows)
        m_rows.append(cells.mid(0, m_head.size()));
    endResetModel();
}

void SkillTableModel::clear()
{
    beginResetModel();
    m_head.clear();
    m_rows.clear();
    endResetModel();
}

QString SkillTableModel::title(int column) const
{
    return m_head.value(column);
}

QString SkillTableModel::text(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_head.size())
        return {};
    // value() gives an empty string for the missing cells of a short row.
    return m_rows[row].value(column);
}
