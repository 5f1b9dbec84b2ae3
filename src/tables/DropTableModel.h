#pragma once

#include "DropTable.h"

#include <QAbstractTableModel>
#include <QList>

#include <functional>

// The alchemy drop table as the grid shows it: six columns of capped texts, with hints for
// long or cut-off texts, and which rows are marked by the highlighting.
class DropTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        MarkedRole = Qt::UserRole + 1, // bool: the row's chosen element has the chosen level
        MonsterRowRole,                // bool: the row opens a monster (its first cell has text)
        MonsterRole,                   // QString: the monster the row belongs to, as the file spells it
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Shows the rows of `table`; the marks are cleared.
    void setTable(const DropTable &table);
    // A cell's whole text (not capped); empty outside the table.
    QString text(int row, int col) const;
    bool hasMonster(int row) const { return !text(row, 0).isEmpty(); }
    // The monster row `row` belongs to: its own first cell or that of the nearest row above.
    QString monsterOf(int row) const;
    // The row of a monster's material, by the names in the file; -1 when there is none.
    int findRow(const QString &monster, const QString &material) const;

    // Marks the rows whose cell in `column` has `level`, none when `on` is false, with
    // `column` as the highlighted one. Returns the first marked row, -1 when none.
    int mark(bool on, int column, const QString &level);
    bool isMarked(int row) const { return row >= 0 && row < m_marks.size() && m_marks.at(row); }
    const QList<bool> &marks() const { return m_marks; }
    int markedColumn() const { return m_markedColumn; }

    // cutOff(column, text): whether the text does not fit its column, so its hint shows it whole.
    void setCutOffCheck(std::function<bool(int, const QString &)> cutOff) { m_cutOff = std::move(cutOff); }

private:
    QList<QStringList> m_rows;
    QList<bool> m_marks;
    int m_markedColumn = -1;
    std::function<bool(int, const QString &)> m_cutOff;
};
