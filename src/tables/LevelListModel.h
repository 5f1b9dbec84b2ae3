#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// One of the two level lists: a row per key of the table, the key's fields centred, the level
// key as the file spells it as a role. The captions are the header for assistive tools.
class LevelListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        KeyRole = Qt::UserRole + 1, // QString: the row's level key in the file
    };

    explicit LevelListModel(const QStringList &captions, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Rows of the key, then the formatted fields; a row may stop short.
    void setRows(const QList<QStringList> &rows);
    // The row of a level key; -1 when there is none.
    int rowOf(const QString &key) const;
    QString keyOf(int row) const;

private:
    QStringList m_captions;
    QList<QStringList> m_rows;
};
