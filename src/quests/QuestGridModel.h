#pragma once

#include "quests/QuestData.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

// The quests of one level as the quest grid shows them: name, requirement, repeat and NPC.
// A level without quests still has one empty row, so that the grid keeps its look. Whether a
// quest is done is data of its own, never a mark in the name.
class QuestGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        DoneRole = Qt::UserRole + 1, // bool: the quest of the row is marked done
        KeyRole,                     // QStringList {level, quest name}, as the data file writes them
    };
    static constexpr int kColumns = 4;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Empty cells can neither be selected nor become current.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Shows the quests of `level`; `done` holds a flag per row (missing flags are false).
    void setQuests(const QString &level, const QList<QuestData::Row> &rows, const QList<bool> &done);

    const QString &level() const { return m_level; }
    int questCount() const { return int(m_rows.size()); }
    // Texts as the data file writes them; empty outside the quests.
    QString text(int row, int column) const;
    QString name(int row) const { return text(row, 0); }
    bool isDone(int row) const;
    void setDone(int row, bool done);
    // The first row of the quest named exactly `name`, or -1.
    int rowOf(const QString &name) const;

private:
    QString m_level;
    QList<QuestData::Row> m_rows;
    QList<bool> m_done;
};
