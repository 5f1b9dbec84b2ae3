/*
 * Presents the parsed drop table rows to a Qt view. setTable copies the rows of a DropTable and
 * clears the marks. data serves capped cell texts, hints, texts for assistive tools and the custom
 * roles, and mark works out which rows match a level in one column. setTable keeps the mark list
 * the same length as the rows, so isMarked and mark can index both in step. A monster's further
 * rows have an empty first cell, so monsterOf and findRow walk up from a row, or carry the last
 * non-empty first cell forward, to learn which monster a row belongs to.
 */
#include "DropTableModel.h"

using namespace Qt::StringLiterals;

namespace {
const QString kHeaders[DropTable::kShownColumns] = {u"Уровень. МОБ"_s, u"Алхимический лут"_s, u"Земля"_s,
                                                     u"Вода"_s,         u"Огонь"_s,           u"Воздух"_s};
}

int DropTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DropTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : DropTable::kShownColumns;
}

QString DropTableModel::text(int row, int col) const
{
    if (row < 0 || row >= m_rows.size() || col < 0)
        return {};
    // value() gives an empty string when the row has fewer cells than col, so a short row reads as
    // blank cells instead of going out of range.
    return m_rows.at(row).value(col);
}

QVariant DropTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const int col = index.column();
    const QString &whole = text(row, col);
    switch (role) {
    case Qt::DisplayRole:
        return DropTable::capped(whole, DropTable::kMaxShownChars);
    case Qt::ToolTipRole:
        // A long text is told, also bounded, in its hint; a name cut at the column's edge whole.
        if (whole.size() > DropTable::kMaxShownChars)
            return DropTable::capped(whole, DropTable::kMaxHintChars);
        // m_cutOff may be unset; without it, only texts over kMaxShownChars get a hint, and short
        // texts never do.
        if (!whole.isEmpty() && m_cutOff && m_cutOff(col, whole))
            return whole;
        return {};
    case Qt::AccessibleTextRole:
        if (whole.size() > DropTable::kMaxShownChars)
            return DropTable::capped(whole, DropTable::kMaxHintChars);
        return {};
    case Qt::AccessibleDescriptionRole:
        // The yellow cells are told to assistive tools as well.
        if (col == m_markedColumn && isMarked(row))
            return u"подсвечено"_s;
        return {};
    case MarkedRole:
        return isMarked(row);
    case MonsterRowRole:
        return hasMonster(row);
    case MonsterRole:
        return monsterOf(row);
    default:
        return {};
    }
}

QVariant DropTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < DropTable::kShownColumns)
        return kHeaders[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

void DropTableModel::setTable(const DropTable &table)
{
    beginResetModel();
    m_rows = table.rows;
    // The new mark list is sized to the new rows, because mark writes m_marks[r] for every row
    // index.
    m_marks = QList<bool>(m_rows.size(), false);
    m_markedColumn = -1;
    endResetModel();
}

QString DropTableModel::monsterOf(int row) const
{
    // A row past the end starts from the last row. From there the loop walks up to the nearest row
    // with a monster, so rows 3 and 4 with empty first cells under a monster in row 2 both give
    // row 2's text.
    for (int r = std::min(row, int(m_rows.size()) - 1); r >= 0; --r) {
        if (hasMonster(r))
            return text(r, 0);
    }
    return {};
}

int DropTableModel::findRow(const QString &monster, const QString &material) const
{
    QString current;
    // current carries the monster of the latest row with a first cell, so a further row matches by
    // its material under that monster; the first match wins.
    for (int r = 0; r < m_rows.size(); ++r) {
        if (hasMonster(r))
            current = text(r, 0);
        if (current == monster && text(r, 1) == material)
            return r;
    }
    return -1;
}

int DropTableModel::mark(bool on, int column, const QString &level)
{
    int first = -1;
    for (int r = 0; r < m_rows.size(); ++r) {
        // With on false every mark is cleared. A cell is compared by its first blank-separated
        // word, so level "3" matches "3 (2)" but not "30 (1)".
        const bool marked = on && DropTable::matchesLevel(text(r, column), level);
        m_marks[r] = marked;
        if (marked && first < 0)
            first = r;
    }
    m_markedColumn = on ? column : -1;
    // Every cell is reported changed, since any row's mark and the highlighted column may differ
    // now; an empty table has no index to report.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(m_rows.size()) - 1, DropTable::kShownColumns - 1));
    return first;
}
