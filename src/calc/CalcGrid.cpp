/*
 * Keeps fifteen texts per row in a vector of fixed arrays and serves them to views as a Qt table
 * model that shows only the first 13 columns. Every write through setText emits textChanged. A
 * write to a shown column also emits dataChanged over the whole merged slot, because the spoken
 * texts and hints of a cell are built from its series' header row. Both accessibleText and
 * skillHint use nowColumn and the row's even partner to find that row and slot.
 */
#include "CalcGrid.h"

#include "data/NumberFormat.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace {
const QString kDash = u"-"_s;
const QString kFiller = u"x"_s;

// The first column of a slot: the Now column of column `col`.
int nowColumn(int col)
{
    // For example, columns 3 and 4 both give 3. Column 0 would give -1, so each caller deals with
    // column 0 before calling this.
    return col % 2 == 1 ? col : col - 1;
}
} // namespace

int CalcGrid::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CalcGrid::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kShownColumns;
}

void CalcGrid::setRowCount(int rows)
{
    beginResetModel();
    // A negative count becomes zero rows. The resize keeps the texts of existing rows and gives
    // new rows empty strings. The reset makes views drop every index they hold.
    m_rows.resize(static_cast<size_t>(qMax(0, rows)));
    endResetModel();
}

QString CalcGrid::text(int row, int col) const
{
    // The check uses kStoredColumns, so the hidden columns 13 and 14 stay reachable here even
    // though data() never shows them.
    if (row < 0 || row >= rowCount() || col < 0 || col >= kStoredColumns)
        return {};
    return m_rows[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void CalcGrid::setText(int row, int col, const QString &text)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= kStoredColumns)
        return;
    m_rows[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
    Q_EMIT textChanged(row, col);
    // Hidden columns only get textChanged; no view shows them.
    if (col >= kShownColumns)
        return;
    // A level changes the names and hints of its slot's other cells too.
    const int first = col == 0 ? 0 : nowColumn(col);
    const int last = col == 0 ? 0 : qMin(first + 1, kShownColumns - 1);
    const int top = row - row % 2;
    // The qMin keeps the range inside a one-row grid, where top is 0 and there is no row 1.
    Q_EMIT dataChanged(index(top, first), index(qMin(top + 1, rowCount() - 1), last));
}

QString CalcGrid::skillName(int row, int col) const
{
    // Example: row 3, column 4 reads text(2, 4), the name cell of that slot in the header row.
    return TrimText(text(row - row % 2, nowColumn(col) + 1));
}

QString CalcGrid::accessibleText(int row, int col) const
{
    const QString cell = text(row, col);
    // Both rows of a series speak the series name.
    if (col == 0)
        return text(row - row % 2, 0);
    if (cell == kFiller)
        return u"пусто"_s;
    const QString name = skillName(row, col);
    if (row % 2 == 0)
        return name;
    const QString side = col % 2 == 1 ? u"сейчас"_s : u"хочу"_s;
    return name % u", "_s % side % u": "_s % (cell == kDash ? u"нет"_s : cell);
}

QString CalcGrid::skillHint(int row, int col) const
{
    // Only the header cells of a slot that holds a skill get a hint.
    if (col == 0 || row % 2 != 0 || text(row, col) == kFiller || text(row, col).isEmpty())
        return {};
    const int now = nowColumn(col);
    const QString name = skillName(row, col);
    const QString nowLevel = text(row + 1, now);
    const QString wantLevel = text(row + 1, now + 1);
    QString hint = name % u"\nСейчас: "_s % nowLevel % u", хочу: "_s % wantLevel;
    if (m_skillSp) {
        // The table holds running totals, so the plan costs the difference of the two.
        const auto total = [&](const QString &level) {
            // A "-" level counts as zero. Otherwise the key is "sp" followed by the level text,
            // and a missing key reads as 0.
            return level == kDash ? qint64(0) : qint64(m_skillSp->ReadInteger(name, u"sp"_s % level, 0));
        };
        // Example: totals of 500 for Want and 200 for Now cost 300. A Want below Now is clamped to
        // 0.
        const qint64 cost = qMax<qint64>(0, total(wantLevel) - total(nowLevel));
        hint += u"\nНужно SP: "_s % (cost == 0 ? u"0"_s : FormatNumber(cost, NumberPattern::Totals));
    }
    return hint;
}

QVariant CalcGrid::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kShownColumns)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::AccessibleTextRole:
        return accessibleText(index.row(), index.column());
    case Qt::ToolTipRole: {
        const QString hint = skillHint(index.row(), index.column());
        // An empty hint gives a null variant, so no tooltip appears.
        return hint.isEmpty() ? QVariant() : QVariant(hint);
    }
    default:
        return {};
    }
}

QVariant CalcGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (orientation == Qt::Vertical)
        return section % 2 == 0 ? u"Серия %1"_s.arg(section / 2 + 1) : u"Уровни серии %1"_s.arg(section / 2 + 1);
    if (section == 0)
        return u"Серия"_s;
    // Example: section 4 gives slot (4 - 1) / 2 + 1 = 2, the Want side.
    const int slot = (section - 1) / 2 + 1;
    return section % 2 == 1 ? u"Навык %1, сейчас"_s.arg(slot) : u"Навык %1, хочу"_s.arg(slot);
}

Qt::ItemFlags CalcGrid::flags(const QModelIndex &index) const
{
    // ItemIsEditable is never set, so cells cannot be edited through the model.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
