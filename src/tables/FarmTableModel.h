#pragma once

#include <QAbstractTableModel>
#include <QBrush>
#include <QList>
#include <QStringList>

// The farm grid: a level caption and ten farming fields per row, the row's file key as a role.
// An empty table still shows one blank row, as the grid always has.
class FarmTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        KeyRole = Qt::UserRole + 1, // QString: the row's key in the file ("07", "sum"); empty for a blank row
    };

    struct Row {
        QString key;
        QString caption;
        QStringList cells;
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setRows(const QList<Row> &rows);
    // The row of a file key; -1 when there is none.
    int rowOf(const QString &key) const;
    QString keyOf(int row) const;
    // The background of the level captions (the fixed column).
    void setCaptionBrush(const QBrush &brush) { m_captionBrush = brush; }

private:
    QList<Row> m_rows;
    QBrush m_captionBrush;
};
