#pragma once

#include "MobCatalogue.h"

#include <QAbstractTableModel>

// The monsters of one band as the monster list shows them: the level, then the name with the
// unique suffix. The page decides by the roles, never by the shown texts.
class MobListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        LevelRole = Qt::UserRole + 1, // the level as stored
        NameRole,                     // the name as stored: the key of the band's monster and spawn sections
        ListedNameRole,               // the name with the unique suffix: the key of [Attack] and [Aggressive]
        PictureRole,                  // the picture's path relative to the program's folder
    };
    enum Column { LevelColumn, NameColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Shows band `number` (1 to 4) as read.
    void setBand(int number, MobCatalogue::Band band);
    int bandNumber() const { return m_number; }
    const MobCatalogue::Band &band() const { return m_band; }

    // The row of the monster stored under `name`, or listed as `name` (with the unique suffix);
    // names match as the data files match them. -1 for none.
    int rowOfName(const QString &name) const;
    int rowOfListedName(const QString &name) const;

private:
    int m_number = 0;
    MobCatalogue::Band m_band;
};
