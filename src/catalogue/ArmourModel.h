#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The armour page's table of one set: eighteen rows (six body parts, three variants each) of
// seven values. Empty until a set is shown.
class ArmourModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        KeyRole = Qt::UserRole, // the row's key in the data file ("shouder2")
        BandColourRole,         // QColor of a row that is not highlighted
        EndsBandRole,           // bool: the last variant of its body part, with a line under it
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The rows of ArmourFile::rows; the table's shape stays.
    void setRows(const QList<QStringList> &rows);
    QString text(int row, int column) const;

private:
    QList<QStringList> m_rows;
};
