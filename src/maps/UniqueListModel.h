#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QList>

// The unique monsters, in the order of their pictures in the unique-monster image list.
class UniqueListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole + 1, // the monster's name, which names its map picture
        LevelRole,
        MapPathRole, // the map picture, relative to the program's folder
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The pictures shown beside the names, one per row.
    void setIcons(QList<QIcon> icons);
    // The row of the monster named `name` exactly; -1 for none.
    int rowOfName(const QString &name) const;

    // The map picture of a unique monster, relative to the program's folder.
    static QString mapPath(const QString &name);

private:
    QList<QIcon> m_icons;
};
