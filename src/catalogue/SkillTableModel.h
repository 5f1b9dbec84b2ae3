#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The rows of a skill's level table under its column titles. Cells past the titles are dropped;
// a short row reads as empty cells.
class SkillTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Titles without rows.
    void setColumns(const QStringList &head);
    // Rows under the current titles.
    void setRows(const QList<QStringList> &rows);
    // No titles, no rows.
    void clear();

    QString title(int column) const;
    QString text(int row, int column) const;

private:
    QStringList m_head;
    QList<QStringList> m_rows;
};
