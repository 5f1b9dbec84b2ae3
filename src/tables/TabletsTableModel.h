#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The tablets grid: the chosen table's rows (name with note, four element fields), the
// tablet's file key as a role. A shown table has at least one row, blank when it is empty;
// before any table is shown there are none.
class TabletsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kColumns = 5;

    enum Role {
        KeyRole = Qt::UserRole + 1, // QString: the tablet's key in its section; empty for a blank row
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Shows a table: `rows` and their keys, in the same order.
    void setTable(const QList<QStringList> &rows, const QStringList &keys);
    // The row of a tablet's key; -1 when there is none.
    int rowOf(const QString &key) const;
    QString keyOf(int row) const;

private:
    QList<QStringList> m_rows;
    QStringList m_keys;
    bool m_shown = false;
};
