/*
 * Table model for the quests of one level. setQuests replaces the level, the rows and the done
 * flags in one reset; setDone changes a single flag and reports only the roles that depend on it.
 * Per-row reads go through text and isDone, which check the row, so the placeholder row of an
 * empty level reads as empty, not done and without flags.
 */
#include "QuestGridModel.h"

using namespace Qt::StringLiterals;

int QuestGridModel::rowCount(const QModelIndex &parent) const
{
    // With zero quests, row 0 is a placeholder: questCount 0 gives rowCount 1.
    return parent.isValid() ? 0 : qMax(1, questCount());
}

int QuestGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QString QuestGridModel::text(int row, int column) const
{
    if (row < 0 || row >= questCount())
        return {};
    const QuestData::Row &quest = m_rows.at(row);
    switch (column) {
    case 0: return quest.name;
    case 1: return quest.need;
    case 2: return quest.repeat;
    case 3: return quest.npc;
    default: return {};
    }
}

bool QuestGridModel::isDone(int row) const
{
    return row >= 0 && row < questCount() && m_done.value(row, false);
}

QVariant QuestGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return text(row, index.column());
    case Qt::AccessibleTextRole: {
        // The done mark is drawn, not written: a screen reader says it.
        if (index.column() != 0 || row >= questCount())
            return {};
        return QString(name(row) + (isDone(row) ? u", выполнен"_s : u", не выполнен"_s));
    }
    case DoneRole:
        return isDone(row);
    case KeyRole:
        return row < questCount() ? QVariant(QStringList{m_level, name(row)}) : QVariant();
    default:
        return {};
    }
}

QVariant QuestGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList titles = {u"Название квеста"_s, u"Требования"_s, u"Повтор"_s, u"NPC дающий квест"_s};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumns)
        return titles.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags QuestGridModel::flags(const QModelIndex &index) const
{
    // Empty text means no flags, so the placeholder row and blank cells can never be selected or
    // become current.
    if (!index.isValid() || text(index.row(), index.column()).isEmpty())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void QuestGridModel::setQuests(const QString &level, const QList<QuestData::Row> &rows, const QList<bool> &done)
{
    beginResetModel();
    m_level = level;
    m_rows = rows;
    m_done = done;
    // resize pads missing flags with false and drops surplus ones, keeping one flag per row, which
    // the at() in setDone relies on.
    m_done.resize(m_rows.size(), false);
    endResetModel();
}

void QuestGridModel::setDone(int row, bool done)
{
    // An unchanged flag emits nothing.
    if (row < 0 || row >= questCount() || m_done.at(row) == done)
        return;
    m_done[row] = done;
    // The whole row is reported changed, though only the name cell draws the mark.
    Q_EMIT dataChanged(index(row, 0), index(row, kColumns - 1), {DoneRole, Qt::AccessibleTextRole});
}

int QuestGridModel::rowOf(const QString &name) const
{
    // The first exact match wins when two quests share a name.
    for (int row = 0; row < questCount(); ++row)
        if (m_rows.at(row).name == name)
            return row;
    return -1;
}
