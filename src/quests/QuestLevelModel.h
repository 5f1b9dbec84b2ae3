#pragma once

#include "quests/QuestData.h"

#include <QAbstractListModel>
#include <QList>

// The levels of the quest guide with their completion boxes: checked when every quest of the
// level is done, partly when some are. Only the program sets the boxes.
class QuestLevelModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        KeyRole = Qt::UserRole + 1, // QString: the level as the data file writes it
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The levels, every box empty.
    void setLevels(const QList<QuestData::Level> &levels);
    int count() const { return int(m_levels.size()); }
    // Empty, or 0 quests, outside the list.
    QString level(int row) const;
    int questCount(int row) const;
    Qt::CheckState state(int row) const;
    void setState(int row, Qt::CheckState state);
    // The level a player is at: the first not wholly done, else the last; -1 when none.
    int firstOpen() const;
    // The row of `level` as written, or -1.
    int rowOf(const QString &level) const;

private:
    QList<QuestData::Level> m_levels;
    QList<Qt::CheckState> m_states;
};
