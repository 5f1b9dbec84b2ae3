/*
 * List model of quest levels, each with a three-state completion box kept in m_states beside
 * m_levels. setLevels resets both together with every box unchecked; setState changes one box and
 * reports the check and accessible roles. Row reads are checked, so rows outside the list give an
 * empty level, zero quests and Unchecked.
 */
#include "QuestLevelModel.h"

#include <QSize>

using namespace Qt::StringLiterals;

namespace {
QString accessibleText(const QString &level, Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked:
        return u"Уровень %1: все квесты пройдены"_s.arg(level);
    case Qt::PartiallyChecked:
        return u"Уровень %1: часть квестов пройдена"_s.arg(level);
    default:
        return u"Уровень %1: квесты не пройдены"_s.arg(level);
    }
}
} // namespace

int QuestLevelModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant QuestLevelModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case KeyRole:
        // The display text and the key are the same level text.
        return level(row);
    case Qt::CheckStateRole:
        // The check state goes out as an int.
        return int(state(row));
    case Qt::AccessibleTextRole:
        return accessibleText(level(row), state(row));
    case Qt::SizeHintRole:
        // Width 0 leaves the width to the view; only the 17-pixel row height is fixed.
        return QSize(0, 17);
    default:
        return {};
    }
}

Qt::ItemFlags QuestLevelModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // No Qt::ItemIsUserCheckable: a click on a box only selects its level.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void QuestLevelModel::setLevels(const QList<QuestData::Level> &levels)
{
    beginResetModel();
    m_levels = levels;
    // One state per level, so the at() calls always have a matching entry.
    m_states = QList<Qt::CheckState>(levels.size(), Qt::Unchecked);
    endResetModel();
}

QString QuestLevelModel::level(int row) const
{
    return row >= 0 && row < count() ? m_levels.at(row).text : QString();
}

int QuestLevelModel::questCount(int row) const
{
    return row >= 0 && row < count() ? m_levels.at(row).questCount : 0;
}

Qt::CheckState QuestLevelModel::state(int row) const
{
    return row >= 0 && row < count() ? m_states.at(row) : Qt::Unchecked;
}

void QuestLevelModel::setState(int row, Qt::CheckState state)
{
    // An unchanged state emits nothing.
    if (row < 0 || row >= count() || m_states.at(row) == state)
        return;
    m_states[row] = state;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {Qt::CheckStateRole, Qt::AccessibleTextRole});
}

int QuestLevelModel::firstOpen() const
{
    for (int row = 0; row < count(); ++row)
        if (m_states.at(row) != Qt::Checked)
            return row;
    // When every level is checked the last row is returned, e.g. three checked levels give 2; with
    // no levels count() - 1 is -1.
    return count() - 1;
}

int QuestLevelModel::rowOf(const QString &level) const
{
    // The first exact match is returned.
    for (int row = 0; row < count(); ++row)
        if (m_levels.at(row).text == level)
            return row;
    return -1;
}
